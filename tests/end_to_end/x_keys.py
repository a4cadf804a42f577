#!/usr/bin/python3
"""Types and clicks on the X display as a user would, through the XTest extension.

Each argument is a step: a key by its X name ("Return", "3", "space"), keys held together
("Control_L+q"), "click X,Y" as "clickX,Y" (left button at screen point X, Y), or "sleepS".
"""
import ctypes
import sys
import time

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("x_keys.py: no display")


def keycode(name):
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
    if code == 0:
        sys.exit("x_keys.py: no key named " + name)
    return code


for step in sys.argv[1:]:
    if step.startswith("sleep"):
        time.sleep(float(step[len("sleep"):]))
        continue
    if step.startswith("click"):
        x, y = (int(part) for part in step[len("click"):].split(","))
        xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
        xtest.XTestFakeButtonEvent(display, 1, 1, 0)
        xtest.XTestFakeButtonEvent(display, 1, 0, 0)
    else:
        keys = [keycode(name) for name in step.split("+")]
        for code in keys:
            xtest.XTestFakeKeyEvent(display, code, 1, 0)
        for code in reversed(keys):
            xtest.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XFlush(display)
    # The program handles each step before the next, as a user's pace allows.
    time.sleep(0.2)
