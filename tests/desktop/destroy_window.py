#!/usr/bin/env python3
"""Destroys an X window, as another client of the display can, without ending its owner:
   destroy_window.py WINDOW_ID
Speaks the X protocol itself over the display's local socket (an Xvfb without access control),
so that nothing beyond Python is needed."""
import os
import socket
import struct
import sys


def read(connection, count):
    data = b""
    while len(data) < count:
        more = connection.recv(count - len(data))
        if not more:
            raise SystemExit("the display closed the connection")
        data += more
    return data


def main():
    window = int(sys.argv[1], 0)
    display = os.environ["DISPLAY"].split(":")[1].split(".")[0]
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.connect(f"/tmp/.X11-unix/X{display}")
    # Little-endian, protocol 11.0, no authorisation.
    connection.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
    status, _, _, _, extra = struct.unpack("<BBHHH", read(connection, 8))
    read(connection, extra * 4)
    if status != 1:
        raise SystemExit("the display refused the connection")
    # DestroyWindow, then GetInputFocus, whose reply says the request before it was handled.
    connection.sendall(struct.pack("<BxHI", 4, 2, window) + struct.pack("<BxH", 43, 1))
    reply = read(connection, 32)
    if reply[0] == 0:
        raise SystemExit(f"the display answered with error {reply[1]}")


main()
