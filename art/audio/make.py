#!/usr/bin/python3
"""Synthesises the music and the interface's sounds into content/sounds."""
import effects
import music

effects.main()
music.main()
