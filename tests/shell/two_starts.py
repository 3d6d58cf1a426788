#!/usr/bin/env python3
"""The whole program, started twice on one data folder, under a scratch Xvfb.

The first start removes the temporary file a killed write left (and nothing
else), locks the folder and plays misses typed with xdotool. A second start
(the double click too many) ends at once with status 0 and brings the first
one's window back, from the tray when trayer is there to hold it. Meanwhile
another program replaces the file with a change of its own. In the end one
window was ever shown, and every miss and the other program's change are on
the disk. A start after a kill -9 takes the lock over; a start that finds a
live holder that does not answer says so and ends with status 1; an empty lock
file (a power cut) is taken over. Exit 77 (skipped) when Xvfb or xdotool is missing.

Usage: two_starts.py PROGRAM
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

STATUS_AT = 598


def record(book, puzzle, status='x'):
    # User rook a1, user king e1, opponent king e8; the line: the rook to a7, then the end.
    board = 'r***c***' + '*' * 48 + '****C***'
    moves = ('1171 ' + '0').ljust(512)
    return str(book).ljust(11) + str(puzzle).ljust(11) + board + moves + status + ' ' * 49


def collection():
    return '100\r\n' + ''.join(record(1, p) + '\r\n' for p in range(1, 11))


def statuses(path):
    with open(path, 'rb') as f:
        lines = f.read().decode('latin-1').split('\r\n')[1:]
    return ''.join(line[STATUS_AT] for line in lines if len(line) > STATUS_AT)


def fail(message, logs=()):
    print('FAIL: ' + message, flush=True)
    for log in logs:
        try:
            with open(log) as f:
                print('--- ' + log + '\n' + f.read())
        except OSError:
            pass
    sys.exit(1)


def wait(what, predicate, seconds=20, logs=()):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.05)
    fail('waited %d s for %s' % (seconds, what), logs)


def main():
    program = os.path.abspath(sys.argv[1])
    for tool in ('Xvfb', 'xdotool'):
        if shutil.which(tool) is None:
            print(tool + ' is not installed')
            return 77
    work = tempfile.mkdtemp(prefix='two-starts-')
    home = os.path.join(work, 'home')
    data = os.path.join(home, '.local', 'share', 'Brennolix')
    os.makedirs(os.path.join(home, '.config', 'Brennolix'))
    os.makedirs(data)
    os.makedirs(os.path.join(work, 'here'))
    with open(os.path.join(home, '.config', 'Brennolix', 'Brennolix.ini'), 'w') as f:
        f.write('[Startup]\nspeed=0.001\nsound=Sound is off\n')
    mates = os.path.join(data, 'mates1.txt')
    with open(mates, 'wb') as f:
        f.write(collection().encode('latin-1'))
    # What a write killed before its rename leaves, an hour old; and a user's file that only looks alike.
    leftover = mates + '.brennolix-KilLed'
    users = mates + '.Backup'
    for path in (leftover, users):
        with open(path, 'w') as f:
            f.write('partial')
        os.utime(path, (time.time() - 3600, time.time() - 3600))

    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write_fd), '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    display = ':' + os.read(read_fd, 64).decode().strip()
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, '.config'),
               XDG_DATA_HOME=os.path.join(home, '.local', 'share'), QT_QPA_PLATFORM='xcb')
    env.pop('XDG_RUNTIME_DIR', None)
    helpers = [xvfb]
    first = None
    try:
        tray = None
        tray_log = os.path.join(work, 'trayer.log')

        def start_tray():
            started = subprocess.Popen(['trayer', '--edge', 'top', '--align', 'right', '--widthtype', 'pixel',
                                        '--width', '120', '--height', '32'], env=env,
                                       stdout=subprocess.DEVNULL, stderr=open(tray_log, 'a'))
            helpers.append(started)
            return started

        if shutil.which('trayer'):
            tray = start_tray()

        def xdotool(*args):
            return subprocess.run(['xdotool'] + list(args), env=env, capture_output=True, text=True).stdout.split()

        def windows(min_width):
            found = []
            for wid in xdotool('search', '--onlyvisible', '--name', '^Brennolix$'):
                geometry = dict(line.split('=') for line in xdotool('getwindowgeometry', '--shell', wid))
                if int(geometry.get('WIDTH', 0)) >= min_width:
                    found.append(wid)
            return found

        def key(*keys):
            wid = windows(700)[0]
            xdotool('windowfocus', '--sync', wid)
            time.sleep(0.2)
            subprocess.run(['xdotool', 'key', '--delay', '80'] + list(keys), env=env, check=True)

        first_log = os.path.join(work, 'first.log')
        logs = [first_log]
        first = subprocess.Popen([program], cwd=os.path.join(work, 'here'), env=env,
                                 stdout=open(first_log, 'w'), stderr=subprocess.STDOUT)
        wait('the start window', lambda: windows(300), logs=logs)
        if os.path.exists(leftover) or not os.path.exists(users):
            fail('at start: the leftover is %s, the look-alike %s' %
                 ('still there' if os.path.exists(leftover) else 'gone',
                  'kept' if os.path.exists(users) else 'removed'))
        if not os.path.exists(os.path.join(data, '.brennolix.lock')):
            fail('the data folder is not locked')
        xdotool('mousemove', '--window', windows(300)[0], '84', '300', 'click', '1')  # "Start"
        wait('the main window', lambda: windows(700), logs=logs)

        def miss(puzzle):
            key('h', '4')  # neither the rook's square nor its landing square
            wait('the miss on puzzle %d on the disk' % puzzle, lambda: statuses(mates)[puzzle - 1] == 'X',
                 logs=logs)
            time.sleep(0.5)  # the right move glides; the line ends

        miss(1)
        if tray is not None:
            # To the tray: the second start must bring the window back from there. Without a
            # window manager a key can land before the focus does; it is sent again until it takes.
            # On a loaded machine trayer may not hold the tray yet: then the program says "There
            # is no tray currently available" in a box, which is closed before the next try.
            # A trayer that ended before it put up its panel is started once more; what it
            # printed is shown if the panel never comes.
            def tray_panel():
                nonlocal tray
                if tray.poll() is not None and len([h for h in helpers if h.args[0] == 'trayer']) < 2:
                    print('note: trayer ended with status %d; starting it again' % tray.returncode, flush=True)
                    tray = start_tray()
                return xdotool('search', '--class', 'trayer')
            wait('trayer\'s panel', tray_panel, logs=[tray_log])
            for _ in range(6):
                if not windows(700):
                    break
                key('ctrl+t')
                deadline = time.time() + 5
                while windows(700) and time.time() < deadline:
                    boxes = [w for w in windows(0) if w not in windows(700)]
                    if boxes:
                        xdotool('windowfocus', '--sync', boxes[0])
                        subprocess.run(['xdotool', 'key', 'Return'], env=env)
                        time.sleep(1)
                        break
                    time.sleep(0.05)
            wait('the window to go to the tray', lambda: not windows(700), seconds=1, logs=logs)
        second_log = os.path.join(work, 'second.log')
        second = subprocess.run([program], cwd=os.path.join(work, 'here'), env=env, timeout=30,
                                stdout=open(second_log, 'w'), stderr=subprocess.STDOUT)
        if second.returncode != 0:
            fail('the second start ended with status %d' % second.returncode, logs + [second_log])
        wait('the first window back', lambda: len(windows(700)) == 1, logs=logs + [second_log])
        if len(windows(0)) != 1:
            fail('%d windows show, not one' % len(windows(0)))
        if first.poll() is not None:
            fail('the first program ended', logs)

        # Another program (a sync tool) replaces the file with its own change to puzzle 9.
        text = collection()
        on_disk = statuses(mates)
        lines = text.split('\r\n')
        for p in range(10):
            status = 'q' if p == 8 else on_disk[p]
            lines[p + 1] = lines[p + 1][:STATUS_AT] + status + lines[p + 1][STATUS_AT + 1:]
        with open(mates + '.sync', 'wb') as f:
            f.write('\r\n'.join(lines).encode('latin-1'))
        os.rename(mates + '.sync', mates)

        for puzzle in (2, 3):
            key('Next')  # Page Down: the next puzzle not passed
            time.sleep(0.5)
            miss(puzzle)
        key('alt+f', 'e')  # File, Exit
        wait('the first program to end', lambda: first.poll() is not None, logs=logs)
        final = statuses(mates)
        if final[:3] != 'XXX' or final[8] != 'q' or final[3:8] + final[9] != 'xxxxxx':
            fail('the statuses on the disk are %r, not the three misses and the other program\'s "q"' % final)
        left = [n for n in os.listdir(data) if '.txt.brennolix-' in n]
        if left:
            fail('temporary files left: %s' % left)

        # A program killed outright leaves its lock and socket behind: the next start takes them over.
        killed = subprocess.Popen([program], cwd=os.path.join(work, 'here'), env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        wait('the start window before the kill', lambda: windows(300))
        killed.kill()
        killed.wait()
        wait('the killed window to go', lambda: not windows(0))
        first = subprocess.Popen([program], cwd=os.path.join(work, 'here'), env=env,
                                 stdout=open(first_log, 'w'), stderr=subprocess.STDOUT)
        wait('the start window after a kill', lambda: windows(300), logs=logs)
        first.kill()
        first.wait()
        wait('the window to go', lambda: not windows(0))

        # A live Brennolix that holds the folder and does not answer (stopped, hung): a
        # start says so in a message and ends with status 1, leaving the lock alone.
        fake_dir = os.path.join(work, 'fake')
        os.makedirs(fake_dir)
        shutil.copy(shutil.which('sleep'), os.path.join(fake_dir, 'brennolix'))
        hung = subprocess.Popen([os.path.join(fake_dir, 'brennolix'), '60'])
        helpers.append(hung)
        lock = os.path.join(data, '.brennolix.lock')
        with open(lock) as f:
            info = f.read().split('\n')
        info[0] = str(hung.pid)
        with open(lock, 'w') as f:
            f.write('\n'.join(info))
        refused = subprocess.Popen([program], cwd=os.path.join(work, 'here'), env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        wait('the message of a start that cannot reach the running one', lambda: windows(0), seconds=30)
        xdotool('windowfocus', '--sync', windows(0)[0])
        subprocess.run(['xdotool', 'key', 'Return'], env=env, check=True)
        if refused.wait(timeout=20) != 1:
            fail('a start refused ended with status %d, not 1' % refused.returncode)
        with open(lock) as f:
            if f.read().split('\n')[0] != str(hung.pid):
                fail('the refused start took the lock')
        first = None

        # A lock file a power cut left empty: the next start takes it over.
        hung.kill()
        with open(lock, 'w'):
            pass
        first = subprocess.Popen([program], cwd=os.path.join(work, 'here'), env=env,
                                 stdout=open(first_log, 'w'), stderr=subprocess.STDOUT)
        wait('the start window over an empty lock file', lambda: windows(300), logs=logs)
        with open(lock) as f:
            if f.read().split('\n')[0] != str(first.pid):
                fail('the start did not take the empty lock file over')
        print('PASS: one window, second start status 0, statuses on the disk %r' % final, flush=True)
        return 0
    finally:
        if first is not None and first.poll() is None:
            first.kill()
            first.wait()
        for helper in reversed(helpers):
            helper.terminate()
            helper.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
