# Reads a private Ed25519 key and prints its public half, both in hexadecimal.
set -euo pipefail
der_header=302E020100300506032B657004220420
{ printf %s $der_header; tr a-f A-F; } | basenc --base16 --decode |
  openssl pkey -inform DER -pubout -outform DER | tail -c 32 | basenc --base16 --wrap=0
