# Client code for a Wayland protocol, made by wayland-scanner at build time
# from a protocol description kept in the project:
#   vocablix_wayland_protocol(TARGET path/to/name.xml)
# adds name-protocol.c to TARGET's sources and the folder of name-client.h
# to its include path. Needs C enabled and WAYLAND_SCANNER set.
function(vocablix_wayland_protocol target xml)
  get_filename_component(name "${xml}" NAME_WE)
  get_filename_component(xml "${xml}" ABSOLUTE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/wayland")
  add_custom_command(
    OUTPUT "${out}/${name}-client.h" "${out}/${name}-protocol.c"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${out}"
    COMMAND "${WAYLAND_SCANNER}" client-header "${xml}" "${out}/${name}-client.h"
    COMMAND "${WAYLAND_SCANNER}" private-code "${xml}" "${out}/${name}-protocol.c"
    DEPENDS "${xml}"
    COMMENT "wayland-scanner ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}/${name}-client.h" "${out}/${name}-protocol.c")
  target_include_directories(${target} PRIVATE "${out}")
endfunction()
