# Makes src/<name> a library. Its headers are found through a folder that holds nothing else, so
# only the targets that link a layer can include it.
function(add_layer name)
  set(sources_root "${PROJECT_SOURCE_DIR}/src/${name}")
  set(include_root "${PROJECT_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${include_root}")
  file(CREATE_LINK "${sources_root}" "${include_root}/${name}" SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${sources_root}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${include_root}")
endfunction()
