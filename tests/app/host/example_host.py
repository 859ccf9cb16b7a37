#!/usr/bin/env python3
"""A small 3D host, as docs/host-link.md describes one. It obeys one command a line and answers each with a line.

    call Max|SI [HANDLE]   call Velmaris
    scene [OFFSET VALUE]   send a square, with the word at OFFSET of the block set to VALUE
    hold            create a block and keep it open
    collect         wait for the painted maps and print them; nothing is acknowledged
    acknowledge     acknowledge them
    say TEXT        send a line as it is
"""
import json
import os
import socket
import struct
import sys

BLOCK = "/dev/shm/VelmarisMMF_MaxMesh"
HANDLE = 4711
BASE = 0xFFFFFF00  # any address will do, even one at which the pointers wrap round
ONE = 0x10000
MAPS = ["colour", "opacity", "bump", "shininess", "self-illumination"]


def square_scene():
    """A square with a 5 x 3 colour map whose bytes count up from 0, and a bump map that counts up from 100."""
    block = bytearray(168)

    def append(data):
        block.extend(data)
        return (BASE + len(block) - len(data)) % 2**32

    def array(kind, *values):
        return append(struct.pack(f"<{len(values)}{kind}", *values))

    def map_record(name=b"", bits=0, pixels=b""):
        return struct.pack("<14s26xB3xIiii", name, bits != 0, append(pixels), 3, 5, bits)

    pointers = [append(struct.pack("<4i16s2xBx", 4, 2, 0, 0, b"Square", 1))]
    maps = map_record(b"../skin.tga", 24, bytes(range(45))) + map_record()
    maps += map_record(b"bump.tga", 8, bytes(range(100, 115))) + map_record() * 2
    pointers.append(append(struct.pack("<18s2xI8x300s4x", b"Skin", 0x336699, maps)))
    # Whole maps away from where they belong: u from 2 to 3, and v from -1 at the bottom to -2 at the top.
    for values in (2, 2), (-1, -1), (3, 3), (-1, -2), (3, 2), (-2, -2):
        pointers.append(array("i", *(value * ONE for value in values)))
    pointers += [array("f", 0, 2, 2, 0), array("f", 0, 0, 2, 2), array("f", 5, 5, 5, 5)]
    pointers += [array("f", 0, 0), array("f", 0, 0), array("f", 1, 1)]
    pointers += [array("i", 0, 0), array("i", 1, 2), array("i", 2, 3)]
    pointers += [array("f", value, value) for value in (0.6, 0, 0.8) * 3]
    pointers += [array("h", 7, 7), array("i", 1, 1), array("h", 1, 1)]
    struct.pack_into("<4i29I", block, 0, 1, 4, 2, 1, *pointers)
    return block


def painted_maps(block, base):
    count, records, overwrite, prefix = struct.unpack_from("<12xi4xI108xB32s", block)
    result = {"overwrite": overwrite, "prefix": prefix.rstrip(b"\0").decode(), "size": len(block), "materials": []}
    for material in range(count):
        record = records - base + 336 * material
        maps = {"paintable": block[record + 332]}
        for place, name in enumerate(MAPS):
            present, pixels, height, width, bits = struct.unpack_from("<40xB3xIiii", block, record + 32 + 60 * place)
            if present:
                data = block[pixels - base :][: height * width * bits // 8]
                maps[name] = f"{width}x{height}x{bits} {data.hex()}"
        result["materials"].append(maps)
    return result


class Host:
    def __init__(self):
        connection = socket.socket(socket.AF_UNIX)
        connection.connect(os.environ["XDG_RUNTIME_DIR"] + "/velmaris.sock")
        self.link = connection.makefile("rw")
        self.block = None

    def say(self, *words):
        print(*words, file=self.link, flush=True)

    def reply(self, kind):
        name, w_param, l_param = self.link.readline().split(" ")
        assert name == "Velmaris:VelmarisReplying" and int(w_param) != 0 and int(l_param) == kind
        return int(w_param)

    def call(self, kind, handle=HANDLE):
        self.say(f"Velmaris:{kind}Calling", handle, 0)
        self.reply(0)

    def hold(self):
        self.block = os.open(BLOCK, os.O_RDWR | os.O_CREAT | os.O_TRUNC, 0o600)

    def scene(self, offset=None, value=None):
        block = square_scene()
        if offset is not None:
            struct.pack_into("<i", block, int(offset), int(value))
        self.hold()
        os.write(self.block, block)
        self.say("Velmaris:VelmarisMaxMesh", HANDLE, BASE)
        self.reply(1)
        os.close(self.block)
        os.unlink(BLOCK)

    def offer(self):
        """As scene, but waits for no answer, which a program that cannot take the scene does not give."""
        self.hold()
        os.write(self.block, square_scene())
        self.say("Velmaris:VelmarisMaxMesh", HANDLE, BASE)

    def collect(self):
        base = self.reply(2)
        assert os.stat(BLOCK).st_mode & 0o777 == 0o600
        with open(BLOCK, "rb") as block:
            return json.dumps(painted_maps(block.read(), base))

    def acknowledge(self):
        self.say("Velmaris:VelmarisMaxMesh", 0, 0)


if __name__ == "__main__":
    host = Host()
    for line in sys.stdin:
        command, *arguments = line.split()
        print(getattr(host, command)(*arguments) or "done", flush=True)
