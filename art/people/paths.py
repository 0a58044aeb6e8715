"""Importing this makes the shared mesh toolkit importable and names the project's folders."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
sys.path.insert(0, str(ROOT / "art" / "meshes"))
