# Renders the man page PAGE as plain ASCII text with Windows line ends into
# TEXT, for the Windows download: cmake -DPAGE=... -DTEXT=... -P render_manual.cmake
execute_process(COMMAND groff -man -Tascii -P-cbou ${PAGE}
                OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "groff could not render ${PAGE} (Debian: groff-base)")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TEXT} "${text}")
