#!/usr/bin/python3
"""Draws every flat picture into content/pictures. Name modules to draw only those: make.py glyphs goods"""
import importlib
import sys

for module in sys.argv[1:] or ("glyphs", "emblems", "goods", "places", "honours", "flags", "social"):
    importlib.import_module(module).main()
