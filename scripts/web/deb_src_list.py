#!/usr/bin/env python3
"""Prints the deb-src entry that gets Debian's source packages the way this machine gets its
binary ones: the same address (a mirror or a caching proxy stays in use), the same suites and
the same keyring, read from the machine's own apt sources in either format (one-line *.list and
deb822 *.sources). Nothing is printed when the machine has such a deb-src entry already.

deb_src_list.py CODENAME [ROOT]    ROOT: where etc/ and var/ are read from (default /)

Exits 1 with a message when no source of CODENAME's main component is configured.
"""
import glob
import os
import re
import sys


class Entry:
    def __init__(self, where, types, uris, suites, components, signed_by, trusted):
        self.where = where
        self.types = types
        self.uris = uris
        self.suites = suites
        self.components = components
        self.signed_by = signed_by  # a keyring path or fingerprints, or an armoured key's lines
        self.trusted = trusted


def one_line_entries(path, text):
    entries = []
    for number, line in enumerate(text.splitlines(), 1):
        line = line.split('#', 1)[0].strip()
        if not line:
            continue
        match = re.match(r'^(deb|deb-src)\s+(?:\[([^\]]*)\]\s+)?(\S+)\s+(\S+)\s*(.*)$', line)
        if not match:
            continue
        kind, options, uri, suite, components = match.groups()
        opts = {}
        for option in (options or '').split():
            key, _, value = option.partition('=')
            opts[key.lower()] = value
        entries.append(Entry('%s:%d' % (path, number), [kind], [uri], [suite], components.split(),
                             [opts['signed-by']] if opts.get('signed-by') else [],
                             opts.get('trusted') == 'yes'))
    return entries


def deb822_entries(path, text):
    entries = []
    stanzas, fields, key, start = [], {}, None, 1
    for number, raw in enumerate(text.splitlines() + [''], 1):
        if raw.startswith('#'):
            continue
        if not raw.strip():
            if fields:
                stanzas.append((start, fields))
            fields, key = {}, None
            continue
        if raw[0] in ' \t' and key:
            fields[key].append(raw.strip())  # a field continued: a list or an armoured key
            continue
        name, _, value = raw.partition(':')
        if not fields:
            start = number
        key = name.strip().lower()
        fields[key] = [value.strip()] if value.strip() else []
    for start, f in stanzas:
        if ' '.join(f.get('enabled', ['yes'])).lower() == 'no':
            continue

        def words(name):
            return ' '.join(f.get(name, [])).split()

        signed_by = f.get('signed-by', [])
        entries.append(Entry('%s:%d' % (path, start), words('types'), words('uris'),
                             words('suites'), words('components'), signed_by,
                             ' '.join(f.get('trusted', [])).lower() == 'yes'))
    return entries


def machine_entries(root):
    apt = os.path.join(root, 'etc', 'apt')
    # apt's own order: the main list, then the folder's files by name.
    paths = [os.path.join(apt, 'sources.list')]
    paths += sorted(glob.glob(os.path.join(apt, 'sources.list.d', '*.list')) +
                    glob.glob(os.path.join(apt, 'sources.list.d', '*.sources')))
    entries = []
    for path in paths:
        try:
            with open(path, encoding='utf-8', errors='replace') as f:
                text = f.read()
        except OSError:
            continue
        parse = deb822_entries if path.endswith('.sources') else one_line_entries
        entries += parse(path, text)
    return entries


def says_debian(root, uri, suite):
    """Whether apt's copy of the suite's release file names Debian as its origin: a third-party
    source that also calls its suite by the release's codename is passed over."""
    name = re.sub(r'^[a-z+]+://([^@/]*@)?', '', uri).rstrip('/').replace('/', '_')
    for release in ('InRelease', 'Release'):
        path = os.path.join(root, 'var', 'lib', 'apt', 'lists',
                            '%s_dists_%s_%s' % (name, suite, release))
        try:
            with open(path, encoding='utf-8', errors='replace') as f:
                return any(line.strip() == 'Origin: Debian' for line in f)
        except OSError:
            continue
    return False


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit('usage: deb_src_list.py CODENAME [ROOT]')
    codename = sys.argv[1]
    root = sys.argv[2] if len(sys.argv) == 3 else '/'
    entries = machine_entries(root)

    def serves(entry, kind, suite):
        return kind in entry.types and suite in entry.suites and 'main' in entry.components

    if any(serves(e, 'deb-src', codename) for e in entries):
        return 0
    candidates = [(e, uri) for e in entries if serves(e, 'deb', codename) for uri in e.uris
                  if not uri.startswith('cdrom:')]
    if not candidates:
        sys.stderr.write(
            'web setup: no apt source for "%s main" found in %s/etc/apt/sources.list or '
            'sources.list.d/*.list, *.sources; add the machine\'s Debian source (or mirror) '
            'there, then run this again\n' % (codename, root.rstrip('/')))
        return 1
    debian = [c for c in candidates if says_debian(root, c[1], codename)]
    entry, uri = (debian or candidates)[0]
    suites = [codename]
    updates = codename + '-updates'
    if any(serves(e, 'deb', updates) and uri in e.uris for e in entries):
        suites.append(updates)
    if entry.trusted:
        # The copy asks for signatures all the same: an unsigned source is not trusted here.
        sys.stderr.write('web setup: %s is marked trusted=yes; its deb-src entry is not\n' %
                         entry.where)
    out = ['Types: deb-src', 'URIs: ' + uri, 'Suites: ' + ' '.join(suites), 'Components: main']
    if len(entry.signed_by) == 1:
        out.append('Signed-By: ' + entry.signed_by[0])
    elif entry.signed_by:  # an armoured key: one continuation line each, "." for a blank one
        out.append('Signed-By:')
        out += [' ' + (line if line else '.') for line in entry.signed_by]
    print('\n'.join(out))
    return 0


if __name__ == '__main__':
    sys.exit(main())
