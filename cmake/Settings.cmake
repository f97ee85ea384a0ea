# The settings of a build. The code reads them through src/core/app/build_settings.h.

# A secret that is not given is made up at the first configure and kept in the cache.
function(starpath_secret name length help)
  if("${${name}}" STREQUAL "")
    math(EXPR bytes "${length} / 2")
    file(READ /dev/urandom value LIMIT ${bytes} HEX)
    string(TOUPPER ${value} value)
    set(${name} ${value} CACHE STRING ${help} FORCE)
  endif()
  string(LENGTH "${${name}}" given)
  if(NOT given EQUAL length)
    message(FATAL_ERROR "${name} must have ${length} characters")
  endif()
endfunction()

set(STARPATH_API_HOST "http://127.0.0.1:8437/" CACHE STRING "Base address of the server, ending in a slash")
set(STARPATH_PRIVACY_URL "${STARPATH_API_HOST}privacy.html" CACHE STRING "Address of the privacy page")
starpath_secret(STARPATH_SIGN_SALT 32 "Salt of the request signatures, shared with the server")
starpath_secret(STARPATH_AES_KEY 32 "Key of DataConverter's cipher")
starpath_secret(STARPATH_SCRIPT_KEY 64 "Private Ed25519 key that signs the level scripts, in hexadecimal")

if(NOT STARPATH_API_HOST MATCHES "^https?://.+/$")
  message(FATAL_ERROR "STARPATH_API_HOST must be an http or https address that ends in a slash")
endif()

# The baker and the tests read the private key from a file; only the public one is built into the app.
set(script_key_file ${CMAKE_BINARY_DIR}/script-key)
file(CONFIGURE OUTPUT ${script_key_file} CONTENT "${STARPATH_SCRIPT_KEY}")
file(CHMOD ${script_key_file} PERMISSIONS OWNER_READ OWNER_WRITE)
execute_process(
  COMMAND bash ${PROJECT_SOURCE_DIR}/tools/public-key.sh
  INPUT_FILE ${script_key_file}
  OUTPUT_VARIABLE script_public_key
  COMMAND_ERROR_IS_FATAL ANY)
