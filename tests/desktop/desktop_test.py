"""The real program, started as a user starts it and driven through the mouse and the keyboard."""

import os
import subprocess
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageFilter

from desktop import PATIENCE, ROOT, DesktopTest

BACKDROP = (144, 144, 144)


def is_white_paint(pixel):
    """The vase's own glaze is beige."""
    return min(pixel) > max(BACKDROP) and max(pixel) - min(pixel) < 12


def find_view(test):
    """The 3D view's box on the screen and its picture, once the model stands in the middle of its backdrop."""
    screen = test.screenshot()
    backdrop = ImageChops.difference(screen, Image.new("RGB", screen.size, BACKDROP)).convert("L").point(
        lambda difference: 0 if difference else 255)
    # Shrinking the areas of that grey removes its stray pixels from text and icons.
    box = backdrop.filter(ImageFilter.MinFilter(5)).getbbox()
    if box and screen.getpixel(((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)) != BACKDROP:
        return box, screen.crop(box)
    return None


class Painting(DesktopTest):
    def find_view(self):
        return find_view(self)

    def wait_for_picture(self, what, box, picture):
        self.wait_for(what, lambda: self.screenshot(box) == picture)

    def test_a_stroke_survives_undo_redo_saving_and_a_restart(self):
        self.start("-Automation", ROOT / "samples/vase.3ds")
        self.wait_for_window("Bitmap Texture")
        self.keys("Return")
        self.wait_for_window("vase.3ds - Velmaris")
        box, unpainted = self.wait_for("the model", self.find_view)

        x, y = unpainted.width // 2, unpainted.height // 2
        stroke = [(x + step * self.scale, y) for step in range(-40, 41, 5)]
        self.assertFalse(any(is_white_paint(unpainted.getpixel(point)) for point in stroke))
        reached = 0

        def next_dab():
            """Each dab takes the paint further to the right."""
            nonlocal reached
            changed = ImageChops.difference(self.screenshot(box), unpainted).getbbox()
            if not changed or changed[2] <= reached:
                return False
            reached = changed[2]
            return True

        self.drag([(box[0] + column, box[1] + row) for column, row in stroke],
                  lambda: self.wait_for("the dab under the pointer", next_dab))
        # Saving waits its turn behind the stroke, so its dialog tells that the stroke is complete.
        self.keys("ctrl+s")
        self.wait_for_window("Save As")
        self.xdotool("type", self.home / "my vase")
        self.keys("Return")
        self.wait_for_window("my vase.vlm - Velmaris")

        def stroke_picture():
            picture = self.screenshot(box)
            changed = ImageChops.difference(picture, unpainted).getbbox()
            reach = 80 * self.scale
            near = changed and changed[0] > x - reach and changed[2] < x + reach
            return near and all(is_white_paint(picture.getpixel(point)) for point in stroke[2:-2]) and picture

        painted = self.wait_for("paint under the pointer and nowhere else", stroke_picture)
        self.keys("ctrl+z")
        self.wait_for_picture("the undo", box, unpainted)
        self.keys("ctrl+a")
        self.wait_for_picture("the redo", box, painted)
        # Closing asks nothing once the title shows that all is saved.
        self.keys("ctrl+s")
        self.wait_for_window("my vase.vlm - Velmaris")
        self.quit()

        libraries = {path: path.stat().st_mtime_ns for path in (self.home / "velmaris").glob("*.Dat")}
        self.start("/embedding", *str(self.home / "my vase.vlm/my vase.vlm").split(" "))
        self.wait_for_window("my vase.vlm - Velmaris")
        self.wait_for_picture("the saved stroke", box, painted)
        self.quit()
        self.assertEqual(len(libraries), 2)
        self.assertEqual({path: path.stat().st_mtime_ns for path in libraries}, libraries)


class PaintingAtDoubleScale(Painting):
    scale = 2


class FirstStart(DesktopTest):
    def test_the_tip_follows_the_splash_and_the_preferences_are_written_at_exit(self):
        self.start()
        self.wait_for_window("Tip of the Day")
        self.keys("alt+s", "alt+c")
        self.wait_for_window("Untitled - Velmaris")
        self.quit()

        preferences = (self.home / "velmaris/velmaris.INI").read_text().splitlines()
        self.assertIn("StartUp=1", preferences)
        self.assertIn("StillRenderLevel=4", preferences)


class TwoWindows(DesktopTest):
    def start_with_new_brush(self, name):
        """A window on the vase, with a brush of that name that its library file does not have yet."""
        self.start("-Automation", ROOT / "samples/vase.3ds")
        self.wait_for_window("Bitmap Texture")
        self.keys("Return")
        self.wait_for_window("vase.3ds - Velmaris")
        self.keys("ctrl+shift+b")
        self.wait_for_window("Brush Settings")
        self.xdotool("type", name)
        self.keys("Return")
        self.wait_for_window("Velmaris")  # whether the default brush is to stay as it was
        self.keys("Return")
        return self.program

    def close(self, program):
        self.program = program

        def activated():
            # Looked for each time: a window may be passed over while its name or its keyboard is being changed.
            windows = self.xdotool("search", "--all", "--pid", program.pid, "--name", "^vase.3ds - Velmaris$").split()
            if windows:
                self.xdotool("windowactivate", windows[0])
            return self.has_keyboard("vase.3ds - Velmaris")

        # It closes the window that has the keyboard.
        self.wait_for("the window of that program", activated)
        self.keys("alt+F4")

    def brush_names(self, name):
        lines = (self.home / "velmaris" / name).read_text().splitlines()
        return [line.removeprefix("Name=") for line in lines if line.startswith("Name=From")]

    def test_the_window_that_closes_last_keeps_the_library_of_the_other(self):
        first = self.start_with_new_brush("FromA")
        second = self.start_with_new_brush("FromB")
        self.close(first)
        self.assertEqual(first.wait(PATIENCE), 0)
        self.close(second)
        # The message outlives the window, and the program waits for it.
        self.wait_for_window("Velmaris")
        self.keys("Return")
        self.assertEqual(second.wait(PATIENCE), 0)

        self.assertEqual(self.brush_names("Brushes.Dat"), ["FromB"])
        self.assertEqual(self.brush_names("Brushes.Dat.changed"), ["FromA"])
        # Neither window changed the paints.
        self.assertEqual(sorted(path.name for path in (self.home / "velmaris").glob("*.Dat*")),
                         ["Brushes.Dat", "Brushes.Dat.changed", "Paints.Dat"])


class HeldProject(DesktopTest):
    """Another program holds the project's folder, as the flock program does, while the program saves it."""

    WAIT_TITLE = "Waiting for Another Program"

    def hold(self, folder):
        """Holds the folder until its standard input is closed."""
        ready = self.home / "holding"
        holder = self.spawn("flock", "--exclusive", folder, "sh", "-c", 'touch "$0"; read line || true', ready,
                            stdin=subprocess.PIPE)
        self.wait_for("the hold on the folder", ready.exists)
        return holder

    def test_a_save_waits_for_the_holder_in_a_box_that_cancels_or_goes_when_the_holder_lets_go(self):
        self.start("-Automation", ROOT / "samples/vase.3ds")
        self.wait_for_window("Bitmap Texture")
        self.keys("Return")
        self.wait_for_window("vase.3ds - Velmaris")
        self.keys("ctrl+s")
        self.wait_for_window("Save As")
        self.xdotool("type", self.home / "held")
        self.keys("Return")
        self.wait_for_window("held.vlm - Velmaris")
        folder = self.home / "held.vlm"

        def files():
            return {path.name: (path.stat().st_mtime_ns, path.read_bytes()) for path in folder.iterdir()}

        saved = files()
        box, _ = self.wait_for("the model", lambda: find_view(self))
        self.xdotool("mousemove", (box[0] + box[2]) // 2, (box[1] + box[3]) // 2, "click", 1)
        self.wait_for_window("held.vlm* - Velmaris")

        holder = self.hold(folder)
        self.keys("ctrl+s")
        self.wait_for_window(self.WAIT_TITLE)
        self.keys("Escape")
        self.wait_for_window("held.vlm* - Velmaris")
        self.assertEqual(files(), saved)
        self.assertIsNone(holder.poll())

        self.keys("ctrl+s")
        self.wait_for_window(self.WAIT_TITLE)
        holder.stdin.close()
        self.wait_for_window("held.vlm - Velmaris")
        self.assertEqual(holder.wait(PATIENCE), 0)
        written = files()
        self.assertEqual(written.keys(), saved.keys())
        self.assertNotEqual(written["held.vlm"], saved["held.vlm"])
        self.quit()


class Installed(DesktopTest):
    def test_the_installed_launcher_starts_the_program_and_keeps_the_users_own_files(self):
        prefix = self.home / "some where"
        subprocess.run(["cmake", "--install", Path(os.environ["VELMARIS"]).parent, "--prefix", prefix], check=True)
        own_tips = self.home / "velmaris/tips.txt"
        own_tips.parent.mkdir()
        own_tips.write_text("My own tip\n")

        # A library that is missing would stop the start with a message.
        self.program = self.spawn(prefix / "bin/velmaris", "-Automation", prefix / "share/velmaris/samples/pumpkin.lwo")
        self.wait_for_window("Bitmap Texture")
        self.keys("Escape")
        self.wait_for_window("Velmaris")
        self.keys("Return")
        self.wait_for_window("Untitled - Velmaris")
        self.quit()
        self.assertEqual(own_tips.read_text(), "My own tip\n")


if __name__ == "__main__":
    unittest.main()
