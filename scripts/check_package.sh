#!/usr/bin/env bash
# Checks the packages scripts/package.sh left in dist/ as a distribution's
# reviewer would: lintian of this machine (Debian 12) on the source and binary
# packages (every tag, also the informational and pedantic ones, printed),
# hardening-check on both programs, and the desktop entry and AppStream
# metadata as installed. scripts/check_distributions.sh runs the lintian of
# Debian 13 and of unstable as well.
#   scripts/check_package.sh
# Fails on any lintian error or warning, or a hardening check that fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh lintian devscripts appstream desktop-file-utils

changes=(dist/tazmerin_*_"$(dpkg --print-architecture)".changes)
debs=(dist/tazmerin_*.deb dist/tazmerin-convert_*.deb)
[[ -f ${changes[0]} && -f ${debs[0]} && -f ${debs[1]} ]] ||
  { echo "no packages in dist/: run scripts/package.sh" >&2; exit 1; }

status=0
echo "== lintian -I -E --pedantic ${changes[0]}"
report=$(lintian -I -E --pedantic --tag-display-limit 0 "${changes[0]}" 2>&1) || true
printf '%s\n' "$report"
if grep -qE '^[EW]: ' <<<"$report"; then
  echo "FAIL: lintian reports errors or warnings" >&2
  status=1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$root"; done
# PIE, stack protector, fortified functions, read-only relocations and
# immediate binding must all be there. Control-flow protection is not asked
# for: Debian 12's C library start files carry no IBT/SHSTK note, so no
# program linked here can have one.
for program in tazmerin tazmerin-convert; do
  echo "== hardening-check $program"
  hardening-check --nocfprotection "$root/usr/bin/$program" || status=1
done
echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/"*.desktop || status=1
echo "== appstreamcli validate --pedantic --no-net"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/"*.metainfo.xml || status=1
exit $status
