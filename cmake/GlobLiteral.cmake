# A folder's path as a globbing expression that matches that path alone: the brackets, stars and
# question marks a folder's name may hold are taken as letters, each set in brackets of its own.
function(gradix_glob_literal out path)
  string(REGEX REPLACE "([][*?])" "[\\1]" literal "${path}")
  set(${out} "${literal}" PARENT_SCOPE)
endfunction()
