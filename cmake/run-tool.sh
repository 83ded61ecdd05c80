#!/bin/sh
# run-tool.sh PROGRAM [ARGUMENT...]: how a build step runs a program that the same build has just linked. It runs a
# private copy of it, with the same arguments, output and exit status, and removes the copy afterwards.
#
# A program cannot be started while its file is open for writing anywhere: execve fails with ETXTBSY, "Text file
# busy". A file that was linked a moment ago can still count as open for writing after the link step has ended, though
# the linker has let it go. mold, for one, writes its output through a shared mapping for which it asks huge pages, so
# the kernel's huge-page collapser scans that mapping as well; when the collapser holds the last reference, the kernel
# lets the file go later, from a worker thread. On a loaded machine the step after the link came first now and then.
#
# Renaming the output after the link would not help: mold already writes to a temporary name and renames it, and a
# rename keeps the file, with whatever still holds it. A copy is a new file that nothing but cp has opened, and cp has
# closed it and exited before the copy starts, so the step neither waits nor depends on which linker or holder it was.
set -eu
program=$1
shift
copy=$(mktemp "$(dirname "$program")/.run-$(basename "$program").XXXXXX")
trap 'rm -f "$copy"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
cp "$program" "$copy"
chmod 755 "$copy"
status=0
"$copy" "$@" || status=$?
exit "$status"
