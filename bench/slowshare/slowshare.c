// slowshare: a folder served read-only through FUSE with every round trip a fixed delay late, as
// an office's file server answers over a VPN. Names and attributes are kept for a second (what the
// kernel's SMB client keeps by default), a listing brings each entry's kind and attributes with its
// name (readdirplus), and a file's pages stay cached while its size and time are unchanged.
//
//   slowshare --delay-ms MS [--log FILE] SOURCE MOUNTPOINT [-f] [-s] [-d] [-o OPTION,...]
//
// Each lookup, getattr, readlink, open (of a file or a folder) and read waits MS milliseconds
// before it answers; a listing waits once for every 512 entries it returns (an SMB listing
// brings some hundreds of names in one answer). Closing costs nothing. Requests are answered by
// several threads, so readers in parallel wait in parallel, as on a network. --log appends one
// line for each round trip: milliseconds since the mount, what, the path. Unmount with
// `fusermount3 -u MOUNTPOINT` (or Ctrl+C in the foreground).
#define FUSE_USE_VERSION 35
#define _GNU_SOURCE

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

enum { kEntriesPerAnswer = 512 };

static struct {
  int source;  // the source folder, opened once: every path is looked up below it
  long delay_ms;
  FILE* log;
  pthread_mutex_t log_lock;
  struct timespec mounted;
} share = {.source = -1, .log_lock = PTHREAD_MUTEX_INITIALIZER};

static double ms_since(const struct timespec* from) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)(now.tv_sec - from->tv_sec) * 1e3 + (double)(now.tv_nsec - from->tv_nsec) / 1e6;
}

// One request to the server and its answer: `count` round trips' worth of waiting.
static void round_trips(const char* what, const char* path, long count) {
  if (share.log != NULL) {
    pthread_mutex_lock(&share.log_lock);
    fprintf(share.log, "%.1f %s %s\n", ms_since(&share.mounted), what, path);
    fflush(share.log);
    pthread_mutex_unlock(&share.log_lock);
  }
  const long ms = share.delay_ms * count;
  if (ms <= 0) return;
  struct timespec wait = {.tv_sec = ms / 1000, .tv_nsec = (ms % 1000) * 1000000L};
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

// FUSE names everything from the mount's root ("/a/b"); the source folder's fd takes "a/b".
static const char* below(const char* path) {
  while (*path == '/') ++path;
  return *path == '\0' ? "." : path;
}

static void* share_init(struct fuse_conn_info* conn, struct fuse_config* config) {
  (void)config;
  // A listing always brings the attributes, as an SMB listing does, rather than only when the
  // kernel guesses they will be asked for next.
  if (conn->capable & FUSE_CAP_READDIRPLUS) {
    conn->want |= FUSE_CAP_READDIRPLUS;
    conn->want &= ~FUSE_CAP_READDIRPLUS_AUTO;
  }
  clock_gettime(CLOCK_MONOTONIC, &share.mounted);
  return NULL;
}

static int share_getattr(const char* path, struct stat* st, struct fuse_file_info* fi) {
  round_trips("getattr", path, 1);
  const int result = fi != NULL ? fstat((int)fi->fh, st)
                                : fstatat(share.source, below(path), st, AT_SYMLINK_NOFOLLOW);
  return result == 0 ? 0 : -errno;
}

static int share_readlink(const char* path, char* buffer, size_t size) {
  round_trips("readlink", path, 1);
  const ssize_t length = readlinkat(share.source, below(path), buffer, size - 1);
  if (length < 0) return -errno;
  buffer[length] = '\0';
  return 0;
}

static int share_open(const char* path, struct fuse_file_info* fi) {
  if ((fi->flags & O_ACCMODE) != O_RDONLY) return -EROFS;
  round_trips("open", path, 1);
  const int fd = openat(share.source, below(path), O_RDONLY | O_NOFOLLOW);
  if (fd < 0) return -errno;
  fi->fh = (uint64_t)fd;
  return 0;
}

static int share_read(const char* path, char* buffer, size_t size, off_t offset,
                      struct fuse_file_info* fi) {
  round_trips("read", path, 1);
  const ssize_t length = pread((int)fi->fh, buffer, size, offset);
  return length < 0 ? -errno : (int)length;
}

static int share_release(const char* path, struct fuse_file_info* fi) {
  (void)path;
  close((int)fi->fh);
  return 0;
}

// An open folder: its entries as they were when it was opened or rewound, and how many of them
// the server has sent so far.
struct listing {
  DIR* folder;
  struct entry {
    char* name;
    struct stat st;
  } * entries;
  long count, sent;
};

static void forget_entries(struct listing* listing) {
  for (long i = 0; i < listing->count; ++i) free(listing->entries[i].name);
  free(listing->entries);
  listing->entries = NULL;
  listing->count = listing->sent = 0;
}

static int read_entries(struct listing* listing) {
  forget_entries(listing);
  rewinddir(listing->folder);
  const int fd = dirfd(listing->folder);
  long capacity = 0;
  for (struct dirent* entry; (entry = readdir(listing->folder)) != NULL;) {
    if (listing->count == capacity) {
      capacity = capacity * 2 + 64;
      struct entry* grown = realloc(listing->entries, (size_t)capacity * sizeof *grown);
      if (grown == NULL) return -ENOMEM;
      listing->entries = grown;
    }
    struct entry* next = &listing->entries[listing->count];
    memset(&next->st, 0, sizeof next->st);
    if (fstatat(fd, entry->d_name, &next->st, AT_SYMLINK_NOFOLLOW) != 0) {
      next->st.st_ino = entry->d_ino;
      next->st.st_mode = (mode_t)DTTOIF(entry->d_type);
    }
    if ((next->name = strdup(entry->d_name)) == NULL) return -ENOMEM;
    ++listing->count;
  }
  return 0;
}

static int share_opendir(const char* path, struct fuse_file_info* fi) {
  round_trips("opendir", path, 1);
  const int fd = openat(share.source, below(path), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return -errno;
  struct listing* listing = calloc(1, sizeof *listing);
  if (listing == NULL || (listing->folder = fdopendir(fd)) == NULL) {
    const int error = listing == NULL ? ENOMEM : errno;
    free(listing);
    close(fd);
    return -error;
  }
  fi->fh = (uint64_t)(uintptr_t)listing;
  return 0;
}

// The entries from `offset` on, as many as the kernel's buffer takes, each with its attributes
// where the kernel asks for them. The server sends them in answers of kEntriesPerAnswer: a
// round trip for each answer this request reaches into that has not come yet.
static int share_readdir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t offset,
                         struct fuse_file_info* fi, enum fuse_readdir_flags flags) {
  struct listing* listing = (struct listing*)(uintptr_t)fi->fh;
  if (offset == 0 || listing->entries == NULL) {
    const int error = read_entries(listing);
    if (error != 0) return error;
  }
  const enum fuse_fill_dir_flags plus = (flags & FUSE_READDIR_PLUS) ? FUSE_FILL_DIR_PLUS : 0;
  for (long i = offset; i < listing->count; ++i) {
    if (i >= listing->sent) {
      round_trips("readdir", path, 1);
      listing->sent += kEntriesPerAnswer;
    }
    if (fill(buffer, listing->entries[i].name, &listing->entries[i].st, (off_t)(i + 1), plus) !=
        0) {
      break;
    }
  }
  return 0;
}

static int share_releasedir(const char* path, struct fuse_file_info* fi) {
  (void)path;
  struct listing* listing = (struct listing*)(uintptr_t)fi->fh;
  forget_entries(listing);
  closedir(listing->folder);
  free(listing);
  return 0;
}

static int share_statfs(const char* path, struct statvfs* st) {
  (void)path;
  return fstatvfs(share.source, st) == 0 ? 0 : -errno;
}

static const struct fuse_operations operations = {
    .init = share_init,
    .getattr = share_getattr,
    .readlink = share_readlink,
    .open = share_open,
    .read = share_read,
    .release = share_release,
    .opendir = share_opendir,
    .readdir = share_readdir,
    .releasedir = share_releasedir,
    .statfs = share_statfs,
};

static int usage(FILE* to, int status) {
  fprintf(to,
          "usage: slowshare --delay-ms MS [--log FILE] SOURCE MOUNTPOINT [-f] [-s] [-d] "
          "[-o OPTION,...]\n"
          "Serves SOURCE read-only at MOUNTPOINT, every round trip MS milliseconds late.\n"
          "-f stays in the foreground; `fusermount3 -u MOUNTPOINT` unmounts.\n");
  return status;
}

static int parse_delay(const char* text) {
  char* end = NULL;
  errno = 0;
  const long value = strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < 0 || value > 60000) {
    fprintf(stderr, "slowshare: the delay must be 0 to 60000 ms, not '%s'\n", text);
    return -1;
  }
  share.delay_ms = value;
  return 0;
}

int main(int argc, char** argv) {
  // What is ours is taken out; the rest (the mount point and FUSE's own options) goes to FUSE,
  // after defaults it may override: names, attributes and missing names kept a second, pages
  // kept while the file is unchanged, permissions checked by the kernel from the attributes,
  // threads enough for readers in parallel (libfuse 3.14 warns where the idle ones are not set).
  char** rest = calloc((size_t)argc + 3, sizeof *rest);
  if (rest == NULL) return 1;
  int count = 0;
  rest[count++] = argv[0];
  rest[count++] = "-o";
  rest[count++] =
      "ro,default_permissions,fsname=slowshare,subtype=slowshare,entry_timeout=1,attr_timeout=1,"
      "negative_timeout=1,auto_cache,max_threads=16,max_idle_threads=8";
  const char* source = NULL;
  const char* log = NULL;
  int delay_given = 0;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (strcmp(arg, "-h") == 0 || strcmp(arg, "--help") == 0) return usage(stdout, 0);
    if (strcmp(arg, "--delay-ms") == 0 || strcmp(arg, "--log") == 0) {
      if (i + 1 >= argc) return usage(stderr, 2);
      if (arg[2] == 'd') {
        if (parse_delay(argv[++i]) != 0) return 2;
        delay_given = 1;
      } else {
        log = argv[++i];
      }
    } else if (strncmp(arg, "--delay-ms=", 11) == 0) {
      if (parse_delay(arg + 11) != 0) return 2;
      delay_given = 1;
    } else if (strncmp(arg, "--log=", 6) == 0) {
      log = arg + 6;
    } else if (strcmp(arg, "-o") == 0 && i + 1 < argc) {
      rest[count++] = argv[i++];
      rest[count++] = argv[i];
    } else if (arg[0] != '-' && source == NULL) {
      source = arg;
    } else {
      rest[count++] = argv[i];
    }
  }
  if (source == NULL || !delay_given) return usage(stderr, 2);
  share.source = open(source, O_RDONLY | O_DIRECTORY);
  if (share.source < 0) {
    fprintf(stderr, "slowshare: cannot open the folder %s: %s\n", source, strerror(errno));
    return 1;
  }
  if (log != NULL && (share.log = fopen(log, "a")) == NULL) {
    fprintf(stderr, "slowshare: cannot write the log %s: %s\n", log, strerror(errno));
    return 1;
  }
  const int status = fuse_main(count, rest, &operations, NULL);
  free(rest);
  return status;
}
