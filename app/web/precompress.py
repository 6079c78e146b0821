#!/usr/bin/env python3
"""Writes compressed copies of the page's files next to them, for a server to send as they are:
precompress.py [--zopfli ZOPFLI] [--brotli BROTLI] FILE... gives FILE.gz and, with the brotli
program, FILE.br. The gzip copy comes from the zopfli program where there is one (a gzip stream
any browser reads, 4 % smaller than gzip's best), else from gzip's best with no name or time in
its header; either way a build gives the same bytes each time.
"""
import gzip
import os
import subprocess
import sys


def main():
    args = sys.argv[1:]
    tools = {'--zopfli': None, '--brotli': None}
    while args[:1] and args[0] in tools and len(args) > 1:
        tools[args[0]], args = args[1], args[2:]
    zopfli, brotli = tools['--zopfli'], tools['--brotli']
    if not args:
        sys.exit('usage: precompress.py [--zopfli ZOPFLI] [--brotli BROTLI] FILE...')
    for name in args:
        if zopfli:
            with open(name + '.gz', 'wb') as out:
                subprocess.run([zopfli, '-c', name], stdout=out, check=True)
        else:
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
