-- Quillo in Neovim (0.7 or later): .ql files are Quillo scripts, and each
-- is served by the language server (`quillo --lsp`) through Neovim's own
-- client, which shows the mistakes `quillo --check` finds as you type and
-- gives hover, completion, go to definition and signature help.
--
-- Use: copy this file to ~/.config/nvim/plugin/quillo.lua (or `dofile` it
-- from init.lua). Set vim.g.quillo_command first if quillo is not on PATH.
-- Colours come from the Vim syntax file in editors/vim.

-- (Set outright: the editor's own rules give *.ql to another language.)
vim.api.nvim_create_autocmd({ 'BufRead', 'BufNewFile' }, {
  pattern = '*.ql',
  command = 'set filetype=quillo',
})

local client_id = nil

local function attach(buffer)
  if client_id == nil then
    client_id = vim.lsp.start_client({
      name = 'quillo',
      cmd = { vim.g.quillo_command or 'quillo', '--lsp' },
      root_dir = vim.fn.getcwd(),
      on_exit = function() client_id = nil end,
    })
  end
  if client_id ~= nil then vim.lsp.buf_attach_client(buffer, client_id) end
end

vim.api.nvim_create_autocmd('FileType', {
  pattern = 'quillo',
  callback = function(args) attach(args.buf) end,
})
