#!/bin/sh
# The tool's own UCI engine under a name of its own.
"$KORTALO_TOOL" uci | sed -u 's/^id name .*/id name Toolbox 1.0/'
