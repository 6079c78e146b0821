#!/usr/bin/env python3
"""Writes the window's icon as a C++ source at build time: the home-screen icon's own drawing
(app/web/make_icon.py), kept as raw RGB so the game needs no image decoder to show it.

window_icon.py SIZE OUT.cpp
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))
import make_icon  # noqa: E402  (found through the path set just above)


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: window_icon.py SIZE OUT.cpp')
    size = int(sys.argv[1])
    px = make_icon.draw(size)
    data = bytes(v for row in px for p in row for v in p)
    lines = []
    for start in range(0, len(data), 24):
        lines.append(''.join('0x%02x,' % b for b in data[start:start + 24]))
    source = ('// Generated at build time by app/desktop/window_icon.py.\n'
              '#include "app/WindowIcon.h"\n'
              'namespace Coilrush {\n'
              'extern const unsigned char kWindowIconRgb[] = {\n%s\n};\n'
              'extern const int kWindowIconSize = %d;\n'
              '}  // namespace Coilrush\n') % ('\n'.join(lines), size)
    with open(sys.argv[2], 'w') as out:
        out.write(source)


if __name__ == '__main__':
    main()
