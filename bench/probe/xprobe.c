// Watches one program's window on an X display (Xvfb) from outside, as the player's eye would:
// when its first visible frame shows, when it first shows a reference picture, what it costs in
// CPU per thread between two moments, its peak memory; and it can press, drag and release the
// mouse (XTest) at given moments. Times are from just before the exec.
//
// Usage: xprobe [options] -- PROGRAM ARGS...
//   --until S              stop the program S seconds after the exec (default 10)
//   --cpu A:B              CPU of each thread between A and B seconds
//   --capture S:FILE       write the window's picture at S seconds (binary PPM)
//   --ref FILE             report when the window first matches this PPM
//   --click S:X,Y          a click at window point X,Y at S seconds
//   --drag S:X0,Y0:X1,Y1:MS  press at X0,Y0 at S seconds, move to X1,Y1 over MS milliseconds, release
// Prints key=value lines: t0_us (CLOCK_MONOTONIC at the exec), first_frame_ms, ref_ms,
// cpu_ms (all threads), threads (name=ms,...), hwm_kib.
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>

#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { MAX_THREADS = 256, MAX_ACTIONS = 16 };

typedef struct {
    int tid;
    char name[32];
    long long ns;
} ThreadTime;

typedef struct {
    double at;
    int drag; // 0: click
    int x0, y0, x1, y1, ms;
    int done;
} Action;

// The program may close a window and open another (or its first one may be short-lived): a request
// on a window that is gone is noted, and the window looked for again.
static int xErrors = 0;

static int noteXError(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    ++xErrors;
    return 0;
}

static double nowSeconds(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

static void sleepSeconds(double s) {
    struct timespec ts = {(time_t)s, (long)((s - (double)(time_t)s) * 1e9)};
    nanosleep(&ts, NULL);
}

// Time on the CPU of every thread of pid, in nanoseconds (schedstat: finer than stat's ticks),
// named from stat.
static int readThreads(int pid, ThreadTime* out) {
    char path[128];
    snprintf(path, sizeof path, "/proc/%d/task", pid);
    DIR* dir = opendir(path);
    if (!dir) return 0;
    int n = 0;
    struct dirent* e;
    while ((e = readdir(dir)) && n < MAX_THREADS) {
        if (e->d_name[0] == '.') continue;
        ThreadTime t = {atoi(e->d_name), "", 0};
        snprintf(path, sizeof path, "/proc/%d/task/%d/schedstat", pid, t.tid);
        FILE* f = fopen(path, "r");
        if (!f) continue;
        if (fscanf(f, "%lld", &t.ns) != 1) t.ns = 0;
        fclose(f);
        snprintf(path, sizeof path, "/proc/%d/task/%d/comm", pid, t.tid);
        f = fopen(path, "r");
        if (f) {
            if (fgets(t.name, sizeof t.name, f)) t.name[strcspn(t.name, "\n")] = 0;
            fclose(f);
        }
        out[n++] = t;
    }
    closedir(dir);
    return n;
}

static long readHwmKib(int pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", pid);
    FILE* f = fopen(path, "r");
    long kib = -1;
    if (!f) return kib;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld", &kib) == 1) break;
    fclose(f);
    return kib;
}

// The largest mapped top-level window: under a bare Xvfb it is the program's.
static Window findWindow(Display* d, XWindowAttributes* attrs) {
    Window root = DefaultRootWindow(d), parent, *children = NULL, found = 0;
    unsigned int count = 0;
    long best = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        const long area = (long)a.width * a.height;
        if (a.width >= 64 && a.height >= 64 && area > best) {
            best = area;
            found = children[i];
            *attrs = a;
        }
    }
    if (children) XFree(children);
    return found;
}

typedef struct {
    XImage* image;
    XShmSegmentInfo shm;
    int width, height;
} Grab;

static int grabOpen(Display* d, Grab* g, int width, int height) {
    g->width = width;
    g->height = height;
    g->image =
        XShmCreateImage(d, DefaultVisual(d, DefaultScreen(d)), (unsigned)DefaultDepth(d, DefaultScreen(d)),
                        ZPixmap, NULL, &g->shm, (unsigned)width, (unsigned)height);
    if (!g->image) return 0;
    g->shm.shmid = shmget(IPC_PRIVATE, (size_t)g->image->bytes_per_line * (size_t)height, IPC_CREAT | 0600);
    g->shm.shmaddr = g->image->data = shmat(g->shm.shmid, NULL, 0);
    g->shm.readOnly = False;
    XShmAttach(d, &g->shm);
    XSync(d, False);
    shmctl(g->shm.shmid, IPC_RMID, NULL);
    return 1;
}

static void grabClose(Display* d, Grab* g) {
    if (!g->image) return;
    XShmDetach(d, &g->shm);
    XDestroyImage(g->image);
    shmdt(g->shm.shmaddr);
    g->image = NULL;
}

static unsigned long pixelAt(const Grab* g, int x, int y) {
    return XGetPixel(g->image, x, y);
}

// Share of sampled pixels that are not black: a frame has been shown once it is above a few percent.
static double inkShare(const Grab* g) {
    int ink = 0, all = 0;
    for (int y = 0; y < g->height; y += 8)
        for (int x = 0; x < g->width; x += 8, ++all)
            if ((pixelAt(g, x, y) & 0xFFFFFF) != 0) ++ink;
    return all ? (double)ink / all : 0;
}

typedef struct {
    int width, height;
    unsigned char* rgb;
} Picture;

static int readPpm(const char* file, Picture* p) {
    FILE* f = fopen(file, "rb");
    if (!f) return 0;
    int maxval = 0;
    const int ok =
        fscanf(f, "P6 %d %d %d", &p->width, &p->height, &maxval) == 3 && maxval == 255 && fgetc(f) != EOF;
    const size_t bytes = ok ? (size_t)p->width * (size_t)p->height * 3 : 0;
    p->rgb = ok ? malloc(bytes) : NULL;
    const int read = p->rgb && fread(p->rgb, 1, bytes, f) == bytes;
    fclose(f);
    return read;
}

static void writePpm(const char* file, const Grab* g) {
    FILE* f = fopen(file, "wb");
    if (!f) return;
    fprintf(f, "P6\n%d %d\n255\n", g->width, g->height);
    for (int y = 0; y < g->height; ++y)
        for (int x = 0; x < g->width; ++x) {
            const unsigned long v = pixelAt(g, x, y);
            const unsigned char rgb[3] = {(unsigned char)(v >> 16), (unsigned char)(v >> 8),
                                          (unsigned char)v};
            fwrite(rgb, 1, 3, f);
        }
    fclose(f);
}

// Mean difference per channel over a sample grid, 0..255. The top eighth is left out: the ad
// banner there shows a promotion picked at random.
static double differenceTo(const Grab* g, const Picture* p) {
    if (p->width != g->width || p->height != g->height) return 255;
    long long sum = 0, n = 0;
    for (int y = g->height / 8; y < g->height; y += 4)
        for (int x = 0; x < g->width; x += 4) {
            const unsigned long v = pixelAt(g, x, y);
            const unsigned char* r = p->rgb + ((size_t)y * (size_t)p->width + (size_t)x) * 3;
            sum += labs((long)((v >> 16) & 255) - r[0]) + labs((long)((v >> 8) & 255) - r[1]) +
                   labs((long)(v & 255) - r[2]);
            n += 3;
        }
    return n ? (double)sum / (double)n : 255;
}

static void pointer(Display* d, Window w, int x, int y) {
    Window child;
    int rx = 0, ry = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    XFlush(d);
}

static void act(Display* d, Window w, const Action* a) {
    pointer(d, w, a->x0, a->y0);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    if (a->drag) {
        const int steps = a->ms > 8 ? a->ms / 8 : 1;
        for (int i = 1; i <= steps; ++i) {
            sleepSeconds(a->ms / 1000.0 / steps);
            pointer(d, w, a->x0 + (a->x1 - a->x0) * i / steps, a->y0 + (a->y1 - a->y0) * i / steps);
        }
    } else {
        sleepSeconds(0.05);
    }
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

static long long timeOf(const ThreadTime* list, int n, int tid) {
    for (int i = 0; i < n; ++i)
        if (list[i].tid == tid) return list[i].ns;
    return 0;
}

int main(int argc, char** argv) {
    double until = 10, cpuFrom = -1, cpuTo = -1, captureAt = -1;
    const char* captureFile = NULL;
    Picture ref = {0, 0, NULL};
    Action actions[MAX_ACTIONS];
    int actionCount = 0, i = 1;
    for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        const char* v = i + 1 < argc ? argv[i + 1] : "";
        Action a = {0};
        if (!strcmp(argv[i], "--until"))
            until = atof(v);
        else if (!strcmp(argv[i], "--cpu") && sscanf(v, "%lf:%lf", &cpuFrom, &cpuTo) == 2) {
        } else if (!strcmp(argv[i], "--capture")) {
            captureAt = atof(v);
            captureFile = strchr(v, ':') ? strchr(v, ':') + 1 : NULL;
        } else if (!strcmp(argv[i], "--ref")) {
            if (!readPpm(v, &ref)) fprintf(stderr, "xprobe: cannot read the reference %s\n", v);
        } else if (!strcmp(argv[i], "--click") && sscanf(v, "%lf:%d,%d", &a.at, &a.x0, &a.y0) == 3 &&
                   actionCount < MAX_ACTIONS) {
            actions[actionCount++] = a;
        } else if (!strcmp(argv[i], "--drag") &&
                   sscanf(v, "%lf:%d,%d:%d,%d:%d", &a.at, &a.x0, &a.y0, &a.x1, &a.y1, &a.ms) == 6 &&
                   actionCount < MAX_ACTIONS) {
            a.drag = 1;
            actions[actionCount++] = a;
        } else {
            fprintf(stderr, "xprobe: bad option %s %s\n", argv[i], v);
            return 2;
        }
        ++i;
    }
    if (i + 1 >= argc) {
        fprintf(stderr, "usage: xprobe [options] -- PROGRAM ARGS...\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xprobe: no X display\n");
        return 2;
    }
    XSetErrorHandler(noteXError);
    const double t0 = nowSeconds();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[i + 1], argv + i + 1);
        _exit(127);
    }
    printf("t0_us=%.0f\n", t0 * 1e6);

    Window window = 0;
    Grab grab = {0};
    double firstFrame = -1, refAt = -1;
    ThreadTime before[MAX_THREADS], after[MAX_THREADS];
    int beforeCount = -1, afterCount = -1;
    long hwm = -1;
    for (;;) {
        const double t = nowSeconds() - t0;
        if (t >= until || waitpid(pid, NULL, WNOHANG) == pid) break;
        if (cpuFrom >= 0 && beforeCount < 0 && t >= cpuFrom) beforeCount = readThreads(pid, before);
        if (cpuTo >= 0 && afterCount < 0 && t >= cpuTo) afterCount = readThreads(pid, after);
        hwm = readHwmKib(pid);
        if (!window) {
            XWindowAttributes a;
            window = findWindow(d, &a);
            if (window && !grabOpen(d, &grab, a.width, a.height)) window = 0;
        }
        if (window) {
            for (int k = 0; k < actionCount; ++k)
                if (!actions[k].done && t >= actions[k].at) {
                    act(d, window, &actions[k]);
                    actions[k].done = 1;
                }
            const int wantRef = ref.rgb && refAt < 0;
            const int wantCapture = captureFile && t >= captureAt;
            if (firstFrame < 0 || wantRef || wantCapture) {
                const int errors = xErrors;
                XShmGetImage(d, window, grab.image, 0, 0, AllPlanes);
                XSync(d, False);
                if (xErrors != errors) {
                    grabClose(d, &grab);
                    window = 0;
                    continue;
                }
                const double seen = nowSeconds() - t0;
                if (firstFrame < 0 && inkShare(&grab) > 0.05) firstFrame = seen;
                if (wantRef && differenceTo(&grab, &ref) < 3) refAt = seen;
                if (wantCapture) {
                    writePpm(captureFile, &grab);
                    captureFile = NULL;
                }
            }
        }
        sleepSeconds(firstFrame < 0 || (ref.rgb && refAt < 0) ? 0.001 : 0.01);
    }
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    grabClose(d, &grab);
    XCloseDisplay(d);

    printf("first_frame_ms=%.1f\n", firstFrame < 0 ? -1 : firstFrame * 1000);
    printf("ref_ms=%.1f\n", refAt < 0 ? -1 : refAt * 1000);
    printf("hwm_kib=%ld\n", hwm);
    if (beforeCount >= 0 && afterCount >= 0) {
        long long total = 0;
        printf("threads=");
        for (int k = 0; k < afterCount; ++k) {
            const long long ns = after[k].ns - timeOf(before, beforeCount, after[k].tid);
            total += ns;
            printf("%s%s:%.1f", k ? "," : "", after[k].name, (double)ns / 1e6);
        }
        printf("\ncpu_ms=%.1f\ncpu_window_ms=%.0f\n", (double)total / 1e6, (cpuTo - cpuFrom) * 1000);
    }
    return 0;
}
