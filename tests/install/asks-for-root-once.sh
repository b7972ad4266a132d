#!/usr/bin/env bash
# A new user without root and without sudo, on a machine that lacks a package the game needs and one that
# only the tests need: scripts/play and scripts/test install nothing, name what is missing, and print the
# same single command, which installs both, so that the user becomes root only once.
# Usage: asks-for-root-once.sh SOURCE_DIR
set -euo pipefail

source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# The scripts, where a user other than the owner of the checkout can read them.
mkdir "$work/checkout"
cp -r "$source/scripts" "$work/checkout/"

# What dpkg knows: every listed package but the first that the game needs and the first of the tests'.
list=$source/scripts/packages.txt
read -r -a for_game <<< "$(grep -v -e '^#' -e '^tests:' "$list" | tr '\n' ' ')"
read -r -a for_tests <<< "$(sed -n 's/^tests://p' "$list")"
lacking=("${for_game[0]}" "${for_tests[0]}")
mkdir "$work/dpkg"
for package in "${for_game[@]:1}" "${for_tests[@]:1}"; do
    printf 'Package: %s\nStatus: install ok installed\nVersion: 1\nArchitecture: all\nMaintainer: none\n' \
        "$package"
    printf 'Description: installed\n\n'
done > "$work/dpkg/status"

# A command path without sudo, and a user other than root.
mkdir "$work/bin"
for command in awk bash dirname dpkg-query env grep sed tr; do
    ln -s "$(command -v "$command")" "$work/bin/$command"
done
chmod -R a+rX "$work"
as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)

run() {
    local status=0
    "${as_user[@]}" env -i PATH="$work/bin" HOME="$work" DPKG_ADMINDIR="$work/dpkg" \
        "$work/checkout/scripts/$1" > "$work/$1.out" 2>&1 || status=$?
    ((status != 0)) || fail "scripts/$1 succeeded without the packages: $(cat "$work/$1.out")"
    ! grep -q -i 'installing' "$work/$1.out" || fail "scripts/$1 speaks of installing: $(cat "$work/$1.out")"
    grep -q "^Missing packages: \(.* \)\?${lacking[0]}\( \|$\)" "$work/$1.out" ||
        fail "scripts/$1 does not say what is missing: $(cat "$work/$1.out")"
    local commands
    commands=$(grep -c 'apt-get install' "$work/$1.out") || true
    ((commands == 1)) || fail "scripts/$1 prints $commands install commands: $(cat "$work/$1.out")"
    grep 'apt-get install' "$work/$1.out" > "$work/$1.command"
}
run play
run test

command=$(cat "$work/play.command")
[[ $(cat "$work/test.command") == "$command" ]] ||
    fail "scripts/test prints another command: $(cat "$work/test.command"), after scripts/play's $command"
for package in "${for_game[@]}" "${for_tests[@]}"; do
    is_named=false is_lacking=false
    [[ " $command " != *" $package "* ]] || is_named=true
    [[ " ${lacking[*]} " != *" $package "* ]] || is_lacking=true
    [[ $is_named == true || $is_lacking == false ]] || fail "the command does not install $package: $command"
    [[ $is_named == false || $is_lacking == true ]] || fail "the command installs $package again: $command"
done
echo "both print: $command"
