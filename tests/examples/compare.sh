# Runs the program $1, on <its name>.input if there is one, and compares all that it prints and its exit
# status with <its name>.expected.
files=$(dirname "$0")/$(basename "$1")
input=$files.input
[ -f "$input" ] || input=/dev/null

{
  "$1" <"$input" 2>&1
  echo "[exit status $?]"
} | diff -u "$files.expected" -
