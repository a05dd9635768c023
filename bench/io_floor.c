/* The I/O floor of an assembly run: reads the source once with buffered
 * reads and writes each named output with exactly the given number of
 * bytes through buffered writes, as an assembler that did no work between
 * its input and its outputs would.
 *
 *   io_floor SOURCE [OUTPUT SIZE]...
 *
 * The outputs' bytes are the source's bytes over again, so that what is
 * written was read. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv) {
  if (argc < 2 || argc % 2 != 0) {
    fprintf(stderr, "usage: io_floor SOURCE [OUTPUT SIZE]...\n");
    return 64;
  }
  FILE *in = fopen(argv[1], "rb");
  if (!in) {
    perror(argv[1]);
    return 2;
  }
  size_t cap = 1 << 16, len = 0;
  char *src = malloc(cap);
  size_t got;
  while (src && (got = fread(src + len, 1, cap - len, in)) > 0) {
    len += got;
    if (len == cap) src = realloc(src, cap *= 2);
  }
  fclose(in);
  if (!src) return 2;
  if (len == 0) src[len++] = '\n';
  for (int i = 2; i + 1 < argc; i += 2) {
    long size = atol(argv[i + 1]);
    FILE *out = fopen(argv[i], "wb");
    if (!out) {
      perror(argv[i]);
      return 2;
    }
    for (long done = 0; done < size;) {
      size_t n = (size_t)(size - done) < len ? (size_t)(size - done) : len;
      if (fwrite(src, 1, n, out) != n) return 2;
      done += (long)n;
    }
    if (fclose(out) != 0) return 2;
  }
  free(src);
  return 0;
}
