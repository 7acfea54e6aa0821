# The libraries that the program opens by soname when it first needs them
# (libcups at the first printout, libasound at the first tone) rather than
# linking them, so that a run that neither prints nor sounds never loads
# them and their own dependencies. The platform code takes each soname from
# here, and the Debian package depends on the package that holds each one,
# since dpkg-shlibdeps sees only what the binary links.
set(DRAWMATE_CUPS_SONAME libcups.so.2)
set(DRAWMATE_ALSA_SONAME libasound.so.2)
# The tones take their sine from libm opened with the sound library, which
# needs it too, so that the screens never make the program link libm. It is
# not among the libraries that must stay unlinked: the wheel search's
# annealing links it for now (std::exp), and libm is part of libc6 anyway.
set(DRAWMATE_MATH_SONAME libm.so.6)
set(DRAWMATE_RUNTIME_SONAMES ${DRAWMATE_CUPS_SONAME} ${DRAWMATE_ALSA_SONAME})
