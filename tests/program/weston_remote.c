// SPDX-License-Identifier: GPL-3.0-or-later
/* A weston module that lets a test see the windows weston shows and ask them to close, as a
 * desktop's close box does: weston itself sends the xdg_toplevel close event.
 *
 *   weston --modules=/path/to/weston_remote.so, with LUMIVORNE_WESTON_COMMANDS naming a FIFO
 *
 * It also gives weston a seat with a keyboard and a pointer, as a desktop has: the headless
 * backend has none, and clients such as Qt's text input expect one.
 *
 * Commands, one a line, to the FIFO; the answers go to weston's standard output:
 *   list          one line a mapped window: toplevel "<title>" app_id "<id>" size WxH
 *   close <title> the close request to every mapped window with that title; then "closed <count>"
 */
#include <errno.h>
#include <fcntl.h>
#include <libweston/libweston.h>
/* libweston 11 took in the desktop library that weston 10 had apart; its functions kept their names. */
#if __has_include(<libweston/desktop.h>)
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Exported by libweston (10 and 14) for its backends, declared only in its internal headers. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *compositor, const char *name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
int weston_seat_init_pointer(struct weston_seat *seat);
void weston_seat_release(struct weston_seat *seat);

struct remote {
	struct weston_compositor *compositor;
	struct weston_seat seat;
	struct wl_listener destroy;
	struct wl_event_source *source;
	int fifo;
	char line[512];
	size_t used;
};

static const char *
text_or_empty(const char *text)
{
	return text != NULL ? text : "";
}

/* Each mapped desktop window once, with its first view. */
static void
for_each_window(struct remote *remote, void (*act)(struct weston_desktop_surface *, void *), void *data)
{
	struct weston_layer *layer;
	struct weston_view *view;

	wl_list_for_each(layer, &remote->compositor->layer_list, link) {
		wl_list_for_each(view, &layer->view_list.link, layer_link.link) {
			struct weston_surface *surface = view->surface;

			if (!weston_surface_is_mapped(surface) || !weston_surface_is_desktop_surface(surface))
				continue;
			act(weston_surface_get_desktop_surface(surface), data);
		}
	}
}

static void
print_window(struct weston_desktop_surface *window, void *data)
{
	struct weston_geometry size = weston_desktop_surface_get_geometry(window);

	(void)data;
	printf("toplevel \"%s\" app_id \"%s\" size %dx%d\n",
	       text_or_empty(weston_desktop_surface_get_title(window)),
	       text_or_empty(weston_desktop_surface_get_app_id(window)), size.width, size.height);
}

struct closing {
	const char *title;
	int count;
};

static void
close_window(struct weston_desktop_surface *window, void *data)
{
	struct closing *closing = data;

	if (strcmp(text_or_empty(weston_desktop_surface_get_title(window)), closing->title) != 0)
		return;
	weston_desktop_surface_close(window);
	closing->count++;
}

static void
run_command(struct remote *remote, const char *command)
{
	if (strcmp(command, "list") == 0) {
		for_each_window(remote, print_window, NULL);
		printf("end of list\n");
	} else if (strncmp(command, "close ", 6) == 0) {
		struct closing closing = { command + 6, 0 };

		for_each_window(remote, close_window, &closing);
		printf("closed %d\n", closing.count);
	} else {
		printf("unknown command: %s\n", command);
	}
	fflush(stdout);
}

static int
on_fifo(int fd, uint32_t mask, void *data)
{
	struct remote *remote = data;
	ssize_t got;

	(void)mask;
	while ((got = read(fd, remote->line + remote->used, sizeof(remote->line) - 1 - remote->used)) > 0) {
		char *end;

		remote->used += (size_t)got;
		remote->line[remote->used] = '\0';
		while ((end = strchr(remote->line, '\n')) != NULL) {
			*end = '\0';
			run_command(remote, remote->line);
			remote->used -= (size_t)(end + 1 - remote->line);
			memmove(remote->line, end + 1, remote->used + 1);
		}
		/* A line longer than the buffer is nobody's command. */
		if (remote->used == sizeof(remote->line) - 1)
			remote->used = 0;
	}
	return 0;
}

static void
on_compositor_destroy(struct wl_listener *listener, void *data)
{
	struct remote *remote = wl_container_of(listener, remote, destroy);

	(void)data;
	weston_seat_release(&remote->seat);
	wl_event_source_remove(remote->source);
	close(remote->fifo);
	free(remote);
}

WL_EXPORT int
wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
	const char *path = getenv("LUMIVORNE_WESTON_COMMANDS");
	struct remote *remote;

	(void)argc;
	(void)argv;
	if (path == NULL) {
		weston_log("weston_remote: LUMIVORNE_WESTON_COMMANDS names no FIFO\n");
		return -1;
	}
	remote = calloc(1, sizeof(*remote));
	if (remote == NULL)
		return -1;
	remote->compositor = compositor;
	/* Open for writing too, so that the FIFO never reads as ended between two writers. */
	remote->fifo = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
	if (remote->fifo < 0) {
		weston_log("weston_remote: %s: %s\n", path, strerror(errno));
		free(remote);
		return -1;
	}
	weston_seat_init(&remote->seat, compositor, "lumivorne-test");
	weston_seat_init_keyboard(&remote->seat, NULL);
	weston_seat_init_pointer(&remote->seat);
	remote->source = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), remote->fifo,
					      WL_EVENT_READABLE, on_fifo, remote);
	remote->destroy.notify = on_compositor_destroy;
	wl_signal_add(&compositor->destroy_signal, &remote->destroy);
	return 0;
}
