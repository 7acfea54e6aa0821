# The libraries that the program opens by soname when it first needs them
# (libcups at the first printout, libasound at the first tone) rather than
# linking them, so that a run that neither prints nor sounds never loads
# them and their own dependencies. The platform code takes each soname from
# here, and the Debian package depends on the package that holds each one,
# since dpkg-shlibdeps sees only what the binary links.
set(DRAWMATE_CUPS_SONAME libcups.so.2)
set(DRAWMATE_ALSA_SONAME libasound.so.2)
set(DRAWMATE_RUNTIME_SONAMES ${DRAWMATE_CUPS_SONAME} ${DRAWMATE_ALSA_SONAME})
# libm's sine is taken the same way for the tones, once libasound (which
# links libm) has loaded it, so that the full-screen program maps no libm
# at start; libm is part of the C library's package, which every binary
# depends on, so it is not among the sonames above.
set(DRAWMATE_MATH_SONAME libm.so.6)
