local fonts = {
  Chinese = "lxgw-wenkai/LXGWWenKai-Bold.ttf",
  Letters = "andika/Andika-Bold.ttf", -- Its a and g are those that children learn to write.
}

for name, file in pairs(fonts) do
  bake.asset { kind = "copy", path = "Fonts/" .. name .. ".ttf", from = "/usr/share/fonts/truetype/" .. file }
end
