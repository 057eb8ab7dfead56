#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# Generates the locales of the catalogues' languages where they are missing, so that the window
# can be run and looked at in each (LANG=de_DE.UTF-8 and so on); needs the package locales.
set -euo pipefail
wanted=(de_DE fr_FR es_ES ru_RU zh_CN)
available=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]')
missing=()
for name in "${wanted[@]}"; do
    grep -qx "$(tr '[:upper:]' '[:lower:]' <<<"$name").utf8" <<<"$available" || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Generating the locales: ${missing[*]}"
for name in "${missing[@]}"; do
    # Debian's list names each locale, commented out; one not in it is added.
    if grep -q "^# *$name.UTF-8 UTF-8" /etc/locale.gen; then
        $sudo sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$name.UTF-8 UTF-8" /etc/locale.gen; then
        echo "$name.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
done
$sudo locale-gen
