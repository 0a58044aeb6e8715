#!/usr/bin/python3
"""Makes the people, their motion and their stages. Name modules to make only those: make.py figure pictures"""

import importlib
import sys

for module in sys.argv[1:] or ("figure", "motion", "stages", "sounds", "pictures"):
    importlib.import_module(module).main()
