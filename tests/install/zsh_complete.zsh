#!/usr/bin/env zsh
# Completes a command line in a real interactive zsh and prints the words
# zsh would offer, one a line, as they are (not quoted):
#   zsh_complete.zsh COMPLETION_FILE 'tazmerin-convert 5 tsu'
# The completion runs in a zsh on a pseudo-terminal (zpty), started with
# -f so that no user's settings count; compadd is wrapped to record the
# matches zsh itself found for the word typed, and the shell exits once the
# completion is done.
emulate -L zsh
zmodload zsh/zpty || exit 2
local file=$1 line=$2
local dir=$(mktemp -d) || exit 2
cp -- $file $dir/_tazmerin-convert
local out=$dir/matches
: >$out
zpty taz zsh -f -i
zpty -w taz "PS1='' PROMPT='' RPROMPT=''"
zpty -w taz "fpath=(${(q)dir} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w taz "compadd() { local -a _taz_hits; builtin compadd -A _taz_hits \"\$@\"; print -rl -- \$_taz_hits >>${(q)out}; builtin compadd \"\$@\" }"
zpty -w taz "zstyle ':completion:*' menu no; bindkey '^I' complete-word"
zpty -w taz "comppostfuncs=(exit)"
zpty -w -n taz "$line"$'\t'
# Until the shell ends (the completion's end exits it).
local chunk
while zpty -r taz chunk; do :; done
zpty -d taz
cat $out
rm -rf $dir
