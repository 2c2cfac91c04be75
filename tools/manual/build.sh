#!/usr/bin/env bash
# Builds the player's instructions, data/OrvakBluffs_Readme.pdf, from readme.ms.
# Needs groff (its PDF driver, gropdf) and nothing else.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
output="$here/../../data/OrvakBluffs_Readme.pdf"

# gropdf writes this moment as the document's date instead of the current
# time, so the same source always gives a byte-identical PDF.
export SOURCE_DATE_EPOCH=1735689600

mkdir -p "$(dirname "$output")"
groff -ms -Tpdf -dpaper=a4 -P-pa4 -ww "$here/readme.ms" > "$output.tmp"
mv "$output.tmp" "$output"
