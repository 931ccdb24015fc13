# help2man knows "Examples:" as a section; the exit codes and the other pages
# get theirs here, and each example keeps its own line.
/^\.SH EXAMPLES$/,/^\.SS /{
  s/^\.IP$/.nf/
  /^\.SS /i\
.fi
}
s/^\.SS "Exit status:"$/.SH "EXIT STATUS"/
s/^\.SS "See also:"$/.SH "SEE ALSO"/
