# clang++, whichever version is installed: the plain name where the system gives one, else the
# newest of the versioned names Debian's clang-N packages install. Nothing names one version.
function(quillmere_find_clang variable)
  find_program(${variable} NAMES clang++ clang++-20 clang++-19 clang++-18 clang++-17 clang++-16
               clang++-15 clang++-14 ${ARGN})
endfunction()
