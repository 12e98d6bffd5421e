# Makes a library of the sources in one folder. It can call only what it names after USES (which its own
# users then see too) and HIDES (which they do not).
function(add_module name folder)
    cmake_parse_arguments(PARSE_ARGV 2 module "" "" "USES;HIDES")
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${module_USES} PRIVATE ${module_HIDES})
endfunction()

# Each folder of a group of levels is a module. All of them use the group's common/ folder, if it has one.
function(add_level_group group)
    set(base toolkit)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/levels/${group}/common)
        add_module(${group}_common levels/${group}/common USES toolkit)
        set(base ${group}_common)
    endif()
    file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/levels/${group}/*)
    list(FILTER folders EXCLUDE REGEX "/common$")
    foreach(folder IN LISTS folders)
        cmake_path(GET folder FILENAME level)
        add_module(${group}_${level} ${folder} USES ${base})
        target_link_libraries(levels INTERFACE ${group}_${level})
    endforeach()
endfunction()
