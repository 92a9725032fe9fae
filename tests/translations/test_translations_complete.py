#!/usr/bin/python3
"""Every translatable text of the sources is in each translation, translated.

  test_translations_complete.py LUPDATE SOURCE_DIR TS_FILE...

lupdate brings a copy of each .ts up to date with the sources: a text the
file lacks comes in unfinished, a text no longer in the sources is kept as
vanished. The copy must have neither, and every translation must be whole:
each plural form given, each with the same %1..%99 and %n as its source, and the one
keyboard accelerator (&) of a menu or button text kept.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

SHOWN = 5  # problems named per kind; the count says how many in all


def markers(text):
    return sorted(set(re.findall(r'%(?:n|L?\d{1,2})', text)))


def accelerators(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


def check(lupdate, sources, ts_file):
    problems = {}

    def note(kind, context, source):
        problems.setdefault(kind, []).append(f'{context}: {source!r}')

    with tempfile.TemporaryDirectory() as scratch:
        # The copy stands where the original does relative to the sources, so
        # that lupdate reads the same file names.
        copy = Path(scratch) / ts_file.name
        shutil.copy(ts_file, copy)
        run = subprocess.run([lupdate, '-silent', '-locations', 'none', str(sources), '-ts', str(copy)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f'lupdate failed: {run.stderr.strip()}']
        root = ET.parse(copy).getroot()
    language = ts_file.stem.split('_', 1)[1]
    if root.get('language') != language:
        note('language attribute is not ' + language, ts_file.name, root.get('language'))
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'unfinished'
            if kind in ('vanished', 'obsolete'):
                note('no longer in the sources', name, source)
                continue
            if kind == 'unfinished':
                note('unfinished', name, source)
                continue
            forms = [f.text or '' for f in translation.iter('numerusform')] if message.get('numerus') == 'yes' \
                else [translation.text or '']
            if any(not form.strip() for form in forms):
                note('a translation or plural form is empty', name, source)
                continue
            for form in forms:
                if markers(form) != markers(source):
                    note(f'the placeholders differ ({" ".join(markers(form))} for {" ".join(markers(source))})',
                         name, source)
                if accelerators(source) == 1 and accelerators(form) != 1:
                    note('the keyboard accelerator (&) is not kept', name, source)
    lines = []
    for kind, items in sorted(problems.items()):
        lines.append(f'{ts_file.name}: {len(items)} {kind}')
        lines += [f'    {item}' for item in items[:SHOWN]]
        if len(items) > SHOWN:
            lines.append(f'    ... and {len(items) - SHOWN} more')
    return lines


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    lupdate, sources = sys.argv[1], Path(sys.argv[2])
    ts_files = [Path(name) for name in sys.argv[3:]]
    failed = 0
    for ts_file in ts_files:
        problems = check(lupdate, sources, ts_file)
        if problems:
            print('\n'.join(problems))
            failed += 1
    print(f'{len(ts_files) - failed} passed, {failed} failed')
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
