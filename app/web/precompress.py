#!/usr/bin/env python3
"""Writes compressed copies of the page's files next to them, for a server to send as they are:
precompress.py [--brotli BROTLI] FILE... gives FILE.gz (gzip at its best, no name or time in the
header, so a build is the same bytes each time) and, with the brotli program, FILE.br.
"""
import gzip
import os
import subprocess
import sys


def main():
    args = sys.argv[1:]
    brotli = None
    if args[:1] == ['--brotli']:
        brotli, args = args[1], args[2:]
    if not args:
        sys.exit('usage: precompress.py [--brotli BROTLI] FILE...')
    for name in args:
        with open(name, 'rb') as f:
            data = f.read()
        with open(name + '.gz', 'wb') as out:
            out.write(gzip.compress(data, compresslevel=9, mtime=0))
        if brotli:
            subprocess.run([brotli, '--best', '--force', '--no-copy-stat', '--output=' + name + '.br', name],
                           check=True)
            os.chmod(name + '.br', 0o644)


if __name__ == '__main__':
    main()
