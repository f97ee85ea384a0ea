-- The app shows the page itself, and knows only headings and paragraphs.
bake.asset { kind = "text", path = "Web/privacy.html", text = bake.read "web/privacy.html" }
