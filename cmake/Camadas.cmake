# The layers of the program read bottom-up; a file may include only from its own layer or
# below. Checked when the build is configured, so a wrong include fails the build at once
# instead of slowly turning the layers into a knot.
#
#   0 core        the foundation: errors, interaction, VORN.INI, reference months
#   1 data        Firebird, datasets, the data module, Ret
#   2 validation  the validation log and the checks
#   3 generator, sequences, daily, registries, maintenance   the subsystems (siblings)
#   4 app, cli    the desktop frame and the headless front end
#
# Besides: nothing outside app/ includes app/ (cli neither), and code outside a screens/
# folder includes no QtWidgets header (the engine must run without a window).

set(_CAMADA_core 0)
set(_CAMADA_data 1)
set(_CAMADA_validation 2)
foreach(_sub generator sequences daily registries maintenance)
  set(_CAMADA_${_sub} 3)
endforeach()
set(_CAMADA_app 4)
set(_CAMADA_cli 4)

function(verificar_camadas raiz)
  get_target_property(_dirs_widgets Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  set(_widgets)
  foreach(_d IN LISTS _dirs_widgets)
    if(_d MATCHES "QtWidgets$")
      file(GLOB _w RELATIVE ${_d} ${_d}/Q*)
      list(APPEND _widgets ${_w})
    endif()
  endforeach()
  file(GLOB_RECURSE _fontes ${raiz}/*.cpp ${raiz}/*.h)
  set(_erros)
  foreach(_f IN LISTS _fontes)
    file(RELATIVE_PATH _rel ${raiz} ${_f})
    string(REGEX MATCH "^[a-z]+" _pasta ${_rel})
    if(NOT DEFINED _CAMADA_${_pasta})
      list(APPEND _erros "${_rel}: pasta ${_pasta}/ fora das camadas conhecidas (cmake/Camadas.cmake)")
      continue()
    endif()
    set(_minha ${_CAMADA_${_pasta}})
    set(_tela FALSE)
    if(_rel MATCHES "(^|/)screens/")
      set(_tela TRUE)
    endif()
    file(STRINGS ${_f} _linhas REGEX "^[ \t]*#[ \t]*include")
    foreach(_l IN LISTS _linhas)
      if(_l MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/")
        set(_alvo ${CMAKE_MATCH_1})
        if(DEFINED _CAMADA_${_alvo})
          if(_CAMADA_${_alvo} GREATER _minha)
            list(APPEND _erros "${_rel}: inclui ${_alvo}/, de uma camada acima")
          elseif(_alvo STREQUAL "app" AND NOT _pasta STREQUAL "app")
            list(APPEND _erros "${_rel}: inclui app/")
          endif()
        endif()
      elseif(NOT _tela AND _l MATCHES "#[ \t]*include[ \t]*<(QtWidgets/)?([A-Za-z]+)>")
        if(CMAKE_MATCH_1 OR CMAKE_MATCH_2 IN_LIST _widgets)
          list(APPEND _erros "${_rel}: inclui <${CMAKE_MATCH_1}${CMAKE_MATCH_2}>, de QtWidgets, fora de screens/")
        endif()
      endif()
    endforeach()
  endforeach()
  if(_erros)
    list(JOIN _erros "\n  " _texto)
    message(FATAL_ERROR "Inclusões fora das camadas:\n  ${_texto}")
  endif()
endfunction()
