# Writes code_digests.cpp: for each folder of the baker, a digest of its code and of the code all steps share.

cmake_minimum_required(VERSION 3.25)

function(digest_files result)
    foreach(path ${ARGN})
        file(SHA256 ${path} digest)
        string(APPEND digests ${digest})
    endforeach()
    string(SHA256 ${result} "${digests}")
    return(PROPAGATE ${result})
endfunction()

file(GLOB shared ${BAKER}/pipeline/*)
file(GLOB folders RELATIVE ${BAKER} ${BAKER}/*)
foreach(folder ${folders})
    if(IS_DIRECTORY ${BAKER}/${folder})
        file(GLOB_RECURSE own ${BAKER}/${folder}/*)
        digest_files(folder_digest ${own} ${shared} ${FORMATS})
        string(APPEND cases "    if (step == \"${folder}\") return \"${folder_digest}\";\n")
    endif()
endforeach()

file(WRITE code_digests.cpp "#include \"bake/pipeline/store.h\"

std::string_view Bake::CodeDigest(std::string_view step) {
${cases}    throw std::logic_error(\"A step is named after its folder\");
}
")
