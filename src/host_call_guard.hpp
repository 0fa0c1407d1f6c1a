// Included after the portability guard ahead of every source of the console and the screens:
// only the platform reaches the host, so that the program runs the same on the virtual clock
// of the headless runner, in the window and in the browser. A call for files, the time, the
// environment, random numbers, threads or standard input and output fails to compile here.
// The standard headers that declare them are already included by the portability guard, so
// their own use of these names is not refused; a host-only header included later (<fstream>,
// <thread>, <filesystem>, <iostream>) fails inside on the first name it uses.
#pragma once

// Files.
#pragma GCC poison fopen freopen fdopen tmpfile tmpnam fclose fread fwrite fgets fgetc fputc
#pragma GCC poison ifstream ofstream fstream filebuf filesystem opendir readdir unlink
// The time, and waiting for it.
#pragma GCC poison time clock system_clock steady_clock high_resolution_clock localtime gmtime
#pragma GCC poison mktime strftime clock_gettime gettimeofday sleep usleep nanosleep sleep_for
#pragma GCC poison sleep_until this_thread
// The environment and the process. MinGW's C library makes environ and popen macros:
// poisoned under their names, as the others.
#undef environ
#undef popen
#pragma GCC poison getenv secure_getenv setenv unsetenv putenv environ system popen exit
#pragma GCC poison quick_exit atexit fork
// Random numbers.
#pragma GCC poison rand srand random_device mt19937 mt19937_64 minstd_rand default_random_engine
#pragma GCC poison drand48 lrand48 getrandom
// Threads.
#pragma GCC poison thread async pthread_create
// Standard input and output.
#pragma GCC poison printf fprintf vprintf vfprintf puts fputs putchar getchar scanf fscanf perror
#undef stdin  // macros for the C library's own variables, poisoned under that name
#undef stdout
#undef stderr
#pragma GCC poison stdin stdout stderr cin cout cerr clog
