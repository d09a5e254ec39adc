#!/bin/sh
# Validates the AppStream metainfo that the package in the folder $1 ships, together with the
# files it names (validate-tree), and the metainfo $2 as it reads with screenshots listed.
set -eu
appstreamcli validate-tree --no-net "$1/root"
appstreamcli validate --no-net "$2"
