#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# Brings the catalogues up to date with the window's texts through Qt's lupdate: new texts come
# in unfinished, texts gone from the code are marked vanished. The catalogues of the folder given
# (res/translations without one) are updated; scripts/check-translations.sh runs it on a copy.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-res/translations}
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
sources=$(mktemp -d)
trap 'rm -rf "$sources"' EXIT
# lupdate does not expand macros: the command table's TEXT is spelt out as what it stands for.
for file in app/*/*.cpp app/*/*.h; do
    sed -e '/^#define TEXT(/d' -e 's/\bTEXT(/QT_TRANSLATE_NOOP("Command", /g' "$file" \
        >"$sources/$(basename "$file")"
done
"$lupdate" -silent -locations none -no-ui-lines "$sources" -ts "$folder"/tavrio_*.ts
