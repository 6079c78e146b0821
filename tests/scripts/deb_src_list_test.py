#!/usr/bin/env python3
"""The browser build's setup takes its deb-src entry from the machine's own apt sources: each
case is a small /etc/apt tree (and, where it matters, apt's copies of release files) and the
entry the script must print, or the failure it must report.

deb_src_list_test.py SCRIPT
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None
KEYRING = '/usr/share/keyrings/debian-archive-keyring.gpg'
ARMOURED = ('Signed-By:\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n .\n mQINBGPL0BUBEAC\n'
            ' -----END PGP PUBLIC KEY BLOCK-----\n')


def entry(uri, suites, signed_by=KEYRING):
    lines = ['Types: deb-src', 'URIs: ' + uri, 'Suites: ' + suites, 'Components: main']
    if signed_by:
        lines.append('Signed-By: ' + signed_by)
    return '\n'.join(lines) + '\n'


CASES = [
    {
        'name': 'deb822 on a mirror: its address, both suites and its keyring',
        'files': {'etc/apt/sources.list.d/debian.sources':
                  'Types: deb\n# the local mirror\nURIs: http://mirror.example.net/debian/\n'
                  'Suites: bookworm bookworm-updates\nComponents: main contrib\n'
                  'Signed-By: %s\n\nTypes: deb\nURIs: http://mirror.example.net/debian-security\n'
                  'Suites: bookworm-security\nComponents: main\nSigned-By: %s\n' % (KEYRING, KEYRING)},
        'out': entry('http://mirror.example.net/debian/', 'bookworm bookworm-updates'),
    },
    {
        'name': 'one-line list through a caching proxy, options in brackets',
        'files': {'etc/apt/sources.list':
                  '# deb http://deb.debian.org/debian bookworm main\n'
                  'deb [arch=amd64 signed-by=/etc/apt/keyrings/local.gpg] '
                  'http://10.0.0.5:3142/deb.debian.org/debian bookworm main non-free-firmware\n'
                  'deb http://10.0.0.5:3142/security.debian.org bookworm-security main\n'},
        'out': entry('http://10.0.0.5:3142/deb.debian.org/debian', 'bookworm',
                     '/etc/apt/keyrings/local.gpg'),
    },
    {
        'name': 'one-line list without a keyring: apt keeps using its trusted keys',
        'files': {'etc/apt/sources.list':
                  'deb http://ftp.example.org/debian bookworm main\n'
                  'deb http://ftp.example.org/debian bookworm-updates main\n'},
        'out': entry('http://ftp.example.org/debian', 'bookworm bookworm-updates', None),
    },
    {
        'name': 'a disabled stanza and another release are passed over',
        'files': {'etc/apt/sources.list.d/a.sources':
                  'Enabled: no\nTypes: deb\nURIs: http://old.example/debian\nSuites: bookworm\n'
                  'Components: main\n\nTypes: deb\nURIs: http://deb.debian.org/debian\n'
                  'Suites: trixie\nComponents: main\n',
                  'etc/apt/sources.list.d/b.list': 'deb http://b.example/debian bookworm main\n'},
        'out': entry('http://b.example/debian', 'bookworm', None),
    },
    {
        'name': 'an armoured key written into the stanza is copied whole',
        'files': {'etc/apt/sources.list.d/debian.sources':
                  'Types: deb\nURIs: https://deb.example/debian\nSuites: bookworm\n'
                  'Components: main\n' + ARMOURED},
        'out': 'Types: deb-src\nURIs: https://deb.example/debian\nSuites: bookworm\n'
               'Components: main\n' + ARMOURED,
    },
    {
        'name': "a third party's suite of the same name loses to Debian's own",
        'files': {'etc/apt/sources.list.d/00vendor.list':
                  'deb [signed-by=/usr/share/keyrings/vendor.gpg] https://vendor.example/apt '
                  'bookworm main\n',
                  'etc/apt/sources.list.d/debian.sources':
                  'Types: deb\nURIs: http://mirror.example.net/debian\nSuites: bookworm\n'
                  'Components: main\nSigned-By: %s\n' % KEYRING,
                  'var/lib/apt/lists/vendor.example_apt_dists_bookworm_InRelease':
                  'Origin: Vendor\nSuite: bookworm\n',
                  'var/lib/apt/lists/mirror.example.net_debian_dists_bookworm_InRelease':
                  '-----BEGIN PGP SIGNED MESSAGE-----\nOrigin: Debian\nSuite: oldstable\n'},
        'out': entry('http://mirror.example.net/debian', 'bookworm'),
    },
    {
        'name': 'a deb-src entry the machine has already: nothing to add',
        'files': {'etc/apt/sources.list.d/debian.sources':
                  'Types: deb deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\n'
                  'Components: main\n'},
        'out': '',
    },
    {
        'name': 'only sources of other releases and vendors: a clear failure',
        'files': {'etc/apt/sources.list': 'deb https://vendor.example/apt cloud-bookworm main\n',
                  'etc/apt/sources.list.d/node.sources':
                  'Types: deb\nURIs: https://node.example/node_20.x\nSuites: nodistro\n'
                  'Components: main\n',
                  'etc/apt/sources.list.d/debian.list.disabled':
                  'deb http://deb.debian.org/debian bookworm main\n'},
        'fails': 'no apt source for "bookworm main"',
    },
    {
        'name': 'no apt sources at all: the same failure',
        'files': {},
        'fails': 'no apt source for "bookworm main"',
    },
]


class DebSrcList(unittest.TestCase):
    def test_cases(self):
        for case in CASES:
            with self.subTest(case['name']), tempfile.TemporaryDirectory() as root:
                for rel, text in case['files'].items():
                    path = os.path.join(root, rel)
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, 'w') as f:
                        f.write(text)
                run = subprocess.run([sys.executable, SCRIPT, 'bookworm', root],
                                     capture_output=True, text=True)
                if 'fails' in case:
                    self.assertEqual(run.returncode, 1, run.stdout)
                    self.assertIn(case['fails'], run.stderr)
                    self.assertEqual(run.stdout, '')
                else:
                    self.assertEqual(run.returncode, 0, run.stderr)
                    self.assertEqual(run.stdout, case['out'])


if __name__ == '__main__':
    SCRIPT = sys.argv.pop(1)
    unittest.main()
