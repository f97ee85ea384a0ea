find_package(PkgConfig REQUIRED)

# starpath_sources(VARIABLE FOLDER...): every .cpp file below the folders.
function(starpath_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# starpath_uses(TARGET PRIVATE|PUBLIC PACKAGE...): links libraries by their pkg-config names.
function(starpath_uses target scope)
  foreach(package IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER ${package} name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    target_link_libraries(${target} ${scope} PkgConfig::${name})
  endforeach()
endfunction()
