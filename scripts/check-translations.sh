#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# Fails when a catalogue is not what lupdate makes of the code (a new text not in it, a text gone
# from the code still in it), when any text is untranslated or obsolete, and when the desktop
# entry or the AppStream metadata lack a language of the catalogues.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-deps.sh "${TRANSLATION_PACKAGES[@]}"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp res/translations/tavrio_*.ts "$copy"
scripts/update-translations.sh "$copy"
status=0
for catalogue in res/translations/tavrio_*.ts; do
    updated="$copy/$(basename "$catalogue")"
    if grep -n -B2 'type="\(unfinished\|vanished\|obsolete\)"' "$updated" >&2; then
        echo "$catalogue: untranslated or obsolete texts (above); scripts/update-translations.sh" \
            "brings it up to date, then translate them" >&2
        status=1
    elif ! diff -u "$catalogue" "$updated" >&2; then
        echo "$catalogue: not as lupdate writes it; run scripts/update-translations.sh" >&2
        status=1
    fi
    language=$(sed -n 's/^<TS .* language="\([^"]*\)".*/\1/p' "$catalogue")
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" res/org.example.Tavrio.desktop ||
            { echo "the desktop entry lacks $key[$language]" >&2; status=1; }
    done
    grep -q "<summary xml:lang=\"$language\">" res/org.example.Tavrio.metainfo.xml ||
        { echo "the AppStream metadata lack $language" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "translations complete and up to date"
exit "$status"
