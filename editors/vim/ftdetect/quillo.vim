" Files ending in .ql are Quillo scripts. Vim's own rules give *.ql to
" another language first, and `setfiletype` does nothing once a file type
" is set, so this sets it outright: ftdetect files run after those rules.
autocmd BufRead,BufNewFile *.ql set filetype=quillo
