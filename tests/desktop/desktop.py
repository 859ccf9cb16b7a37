"""A desktop of its own for the real program: an X server, a window manager, an empty home, and a user's hands and eyes.

Nothing here waits for a fixed time, so a busy machine only makes the tests slower.
"""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

ROOT = Path(__file__).resolve().parents[2]
PATIENCE = 60  # seconds
POLL_INTERVAL = 0.05


class DesktopTest(unittest.TestCase):
    """The environment variable VELMARIS names the program."""

    scale = 1

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.program = None
        self.environment = {"PATH": os.environ["PATH"], "LANG": "C.UTF-8", "QT_SCALE_FACTOR": str(self.scale)}
        self.environment.update({name: value for name, value in os.environ.items() if name.endswith("SAN_OPTIONS")})
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            self.environment[name] = str(self.home)

        screen = f"{1024 * self.scale}x{768 * self.scale}x24"
        server = self.spawn("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screen,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        ready = self.home / "window-manager-ready"
        self.spawn("openbox", "--startup", f"touch {ready}", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for("the window manager", ready.exists)

    def spawn(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, **options))
        self.addCleanup(process.terminate)
        return process

    def start(self, *arguments):
        launch = (ROOT / "scripts/launch", os.environ["VELMARIS"], ROOT / "resources/starter")
        self.program = self.spawn(*launch, *arguments)

    def quit(self):
        self.keys("alt+F4")
        self.assertEqual(self.program.wait(PATIENCE), 0)
        self.program = None

    def wait_for(self, what, condition):
        """Returns the first true value of condition()."""
        deadline = time.monotonic() + PATIENCE
        while not (result := condition()):
            if self.program and self.program.poll() is not None:
                self.fail(f"the program ended with {self.program.returncode} before {what}")
            if time.monotonic() > deadline:
                picture = Path.cwd() / f"{type(self).__name__}.png"
                self.screenshot().save(picture)
                self.fail(f"gave up waiting for {what}; see {picture}")
            time.sleep(POLL_INTERVAL)
        return result

    def has_keyboard(self, title):
        """Whether the window with that title has the keyboard, and is the program's own: another program may show one
        of the same title."""
        name, pid = (self.xdotool("getwindowfocus", "getwindowname", "getwindowpid").splitlines() + ["", ""])[:2]
        return name == title and (not self.program or pid == str(self.program.pid))

    def wait_for_window(self, title):
        """Until the window with that title has the keyboard."""
        self.wait_for(f"the window '{title}'", lambda: self.has_keyboard(title))

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=self.environment, capture_output=True, text=True).stdout.strip()

    def keys(self, *keys):
        self.xdotool("key", *keys)

    def drag(self, points, taken):
        """Holds the button down along the points. A busy program merges the moves that queue up for it, so each
        event waits until taken() tells that the program has handled the one before."""
        self.xdotool("mousemove", *points[0], "mousedown", 1)
        for point in points[1:]:
            taken()
            self.xdotool("mousemove", *point)
        taken()
        self.xdotool("mouseup", 1)

    def screenshot(self, box=None):
        return ImageGrab.grab(box, xdisplay=self.environment["DISPLAY"])
