-- How English is to be said where Festival would get it wrong. The phonemes are those of the CMU
-- dictionary, with "ax" for the weak vowel; 1 marks a stressed vowel and 0 any other.
local lexicon = {}

lexicon.letters = {
  a = "ey1", b = "b iy1", c = "s iy1", d = "d iy1", e = "iy1", f = "eh1 f", g = "jh iy1",
  h = "ey1 ch", i = "ay1", j = "jh ey1", k = "k ey1", l = "eh1 l", m = "eh1 m", n = "eh1 n",
  o = "ow1", p = "p iy1", q = "k y uw1", r = "aa1 r", s = "eh1 s", t = "t iy1",
  u = "y uw1", v = "v iy1", w = "d ah1 b ax0 l y uw0", x = "eh1 k s", y = "w ay1", z = "z iy1",
}

lexicon.words = {
  alligator = "ae1 l ax0 g ey0 t er0",
  iguana = "ih0 g w aa1 n ax0",
  kangaroo = "k ae0 ng g ax0 r uw1",
  narwal = "n aa1 r w ax0 l",
  queenbee = "k w iy1 n b iy1",
  urchin = "er1 ch ih0 n",
  vole = "v ow1 l",
  xray = "eh1 k s r ey0",
}

return lexicon
