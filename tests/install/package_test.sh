#!/usr/bin/env bash
# The Debian package of this build tree, made by CPack into a scratch
# folder: its control fields, exactly its files, the packaged program
# running a command from its packaged place, a Depends that names the
# package of every library the packaged binaries link (read from the
# binaries, so it follows whatever they link) and of every library they
# open at run time (their sonames given after the folders: the binaries do
# not name them), and lintian without an error. Lintian's warnings and
# notes are printed for the log.
# Usage: package_test.sh CPACK BUILD_DIR SOURCE_DIR RUNTIME_SONAME...
set -euo pipefail

cpack=$1
build_dir=$2
source_dir=$3
runtime_sonames=("${@:4}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$cpack" --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
deb=$scratch/drawmate_1.20_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { fail "no $(basename "$deb")"; ls "$scratch" >&2; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
expect_field() {
  [ "$(field "$1")" = "$2" ] || fail "$1 is \"$(field "$1")\", not \"$2\""
}
expect_field Package drawmate
expect_field Version 1.20
expect_field Section games
expect_field Architecture "$(dpkg --print-architecture)"
grep -qE '^[^<]+ <[^@>]+@[^>]+>$' <<<"$(field Maintainer)" || fail "Maintainer is \"$(field Maintainer)\""
description=$(field Description)
[ "$(head -1 <<<"$description")" = "menu-driven lottery assistant for a text terminal" ] ||
  fail "the synopsis is \"$(head -1 <<<"$description")\""
[ "$(wc -l <<<"$description")" -gt 2 ] || fail "the description has no body"

files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
expected=$(sort <<'LIST'
./usr/games/drawmate
./usr/libexec/drawmate/drawmate-commands
./usr/share/bash-completion/completions/drawmate
./usr/share/doc/drawmate/README.md
./usr/share/doc/drawmate/changelog.gz
./usr/share/doc/drawmate/copyright
./usr/share/drawmate/help.ins
./usr/share/man/man6/drawmate.6.gz
LIST
)
[ "$files" = "$expected" ] || fail "the package holds"$'\n'"$files"

unpacked=$scratch/unpacked
dpkg-deb --extract "$deb" "$unpacked"
program=$unpacked/usr/games/drawmate
# The program finds its help file and its command program from its own
# folder.
[ -f "$unpacked/usr/games/../share/drawmate/help.ins" ] || fail "no help file at ../share/drawmate"
version=$("$program" --version 2>&1) || fail "drawmate --version exited with $?: $version"
[ "$version" = "drawmate 1.20" ] || fail "drawmate --version says \"$version\""
gunzip -c "$unpacked/usr/share/man/man6/drawmate.6.gz" | cmp -s - "$build_dir/doc/drawmate.6" ||
  fail "the packaged manual page differs from the build's doc/drawmate.6"

# The package that owns a library, whichever of /lib and /usr/lib dpkg
# has it under.
owner() {
  local path
  for path in "$1" "$(readlink -f "$1")" "${1#/usr}" "/usr$1"; do
    dpkg-query --search "$path" 2>/dev/null | head -1 | cut -d: -f1 && return 0
  done
  return 1
}
depends=", $(field Depends),"
depends_on() { [[ $depends == *", $1 "* || $depends == *", $1,"* ]]; }
needed=
for binary in "$program" "$unpacked/usr/libexec/drawmate/drawmate-commands"; do
  linked=$(readelf --dynamic "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [ -n "$linked" ] || fail "readelf finds no NEEDED library in $binary"
  needed+=" $linked"
  for library in $linked; do
    # ldd names the dynamic loader by its path alone.
    path=$(ldd "$binary" | awk -v library="$library" \
      '$1 == library { print $3 } $1 ~ ("/" library "$") { print $1 }')
    package=$(owner "$path") || { fail "no package owns $library ($path)"; continue; }
    depends_on "$package" || fail "Depends does not name $package for $library"
  done
done
needed=$(tr ' ' '\n' <<<"$needed" | sed '/^$/d' | sort -u)
# Opened at run time, so linked they would only cost every start.
[ "${#runtime_sonames[@]}" -gt 0 ] || fail "no library opened at run time given"
for soname in "${runtime_sonames[@]}"; do
  ! grep -qxF "$soname" <<<"$needed" || fail "$soname is linked, not opened at run time"
  path=$(/sbin/ldconfig -p | awk -v soname="$soname" '$1 == soname { print $NF; exit }')
  [ -n "$path" ] || { fail "the system has no $soname"; continue; }
  package=$(owner "$path") || { fail "no package owns $soname ($path)"; continue; }
  depends_on "$package" || fail "Depends does not name $package for $soname, opened at run time"
done

lintian_output=$(lintian --fail-on error --display-info "$deb" 2>&1) || fail "lintian reports an error"
grep -v 'running with root privileges' <<<"$lintian_output" || true

[ "$failures" -eq 0 ]
