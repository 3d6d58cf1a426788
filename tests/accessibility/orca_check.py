#!/usr/bin/python3
"""Listens to Brennolix through Orca itself.

Run inside a D-Bus session with an X display (orca-test.sh sets both up).
Starts the accessibility bus, openbox, speech-dispatcher with its generic module
writing every phrase into a file (no sound device is used), and Orca; then the
program on a small collection of real positions. It types a winning move in SAN
and presses a wrong square, and reads what Orca said: the move and its verdict,
then the right move and the opponent's reply, each in SAN.
"""
import os
import subprocess
import sys
import tempfile
import time

from atspi_check import record


# Mate in one: White Kf6, Rh6, Pg7 against Kg8 (rank 1 first); 1.Rh8#.
MATE = '*' * 40 + '*****c*r' + '******p*' + '******C*'
# A ladder: White Kg1, Ra1, Rb2 against Kh8; 1.Ra7 Kg8 2.Rb8#.
LADDER = 'r*****c*' + '*r******' + '*' * 40 + '*******C'
COLLECTION = '100\r\n' + '\r\n'.join([
    record(1, 1, MATE, ['6888']),
    record(1, 2, LADDER, ['1171', '8887', '2282']),
]) + '\r\n'


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', newline='') as f:
        f.write(text)


def spoken(path):
    try:
        with open(path) as f:
            return f.read()
    except FileNotFoundError:
        return ''


def wait_to_hear(path, words, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        text = spoken(path)
        if all(w in text for w in words):
            return True
        time.sleep(0.2)
    return False


def key(*keys):
    subprocess.run(['xdotool', 'key', '--delay', '80'] + list(keys), check=True)


def main(program):
    program = os.path.abspath(program)
    scratch = tempfile.mkdtemp(prefix='brennolix-orca-')
    home = os.path.join(scratch, 'home')
    said = os.path.join(scratch, 'spoken.txt')
    write(os.path.join(scratch, 'mates1.txt'), COLLECTION)
    write(os.path.join(scratch, 'config', 'Brennolix', 'Brennolix.ini'),
          '[Startup]\nspeed=0.0001\nsound=Sound is off\n')
    speechd = os.path.join(home, '.config', 'speech-dispatcher')
    write(os.path.join(speechd, 'speechd.conf'),
          'AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\nLanguageDefaultModule "en" "file"\n'
          # libao on ALSA's null device: no sound card is needed or touched.
          'AudioOutputMethod "libao"\n')
    # $DATA is the phrase, quoted for the shell by speech-dispatcher.
    write(os.path.join(speechd, 'modules', 'file.conf'),
          'GenericExecuteSynth "printf \'%%s\\\\n\' \\\'$DATA\\\' >> %s"\nAddVoice "en" "MALE1" "en"\n' % said)
    write(os.path.join(home, '.asoundrc'), 'pcm.!default { type null }\n')
    env = dict(os.environ, HOME=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb',
               XDG_CONFIG_HOME=os.path.join(scratch, 'config'), XDG_DATA_HOME=os.path.join(scratch, 'data'))
    helpers = [subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'], env=env)]
    time.sleep(0.5)
    helpers.append(subprocess.Popen(['openbox'], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    helpers.append(subprocess.Popen(['speech-dispatcher', '-s', '-t', '0', '-C', speechd], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    time.sleep(1)
    orca_env = dict(env, XDG_CONFIG_HOME=os.path.join(home, '.config'), XDG_DATA_HOME=os.path.join(home, '.local'))
    debug = os.path.join(scratch, 'orca-debug.txt')
    helpers.append(subprocess.Popen(['orca', '--replace', '--debug-file=' + debug], env=orca_env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    ok = False
    brennolix = None
    try:
        if not wait_to_hear(said, ['Screen reader on']):
            print('FAIL: Orca did not speak at all (nothing in %s)' % said)
            return 1
        brennolix = subprocess.Popen([program], cwd=scratch, env=env)
        if not wait_to_hear(said, ['Start'], seconds=10):
            # The program tells its focus again after one and three seconds, for a screen
            # reader that missed it; past that, a user who hears nothing goes back to the
            # window and moves the focus. A splash Orca cannot read still fails below.
            print('note: the splash was not spoken within 10 s; activating it again')
            subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Brennolix$',
                            'windowactivate', '--sync'], timeout=20)
            key('Tab', 'shift+Tab')
            if not wait_to_hear(said, ['Start']):
                print('FAIL: Orca did not announce the splash')
                return 1
        key('alt+s')
        # Orca drops what comes while the main window takes over from the splash; the board,
        # taking the focus, says the position.
        if not wait_to_hear(said, ['White to move', 'White king f6, Black king g8, White rook h6, White pawn g7.']):
            print('FAIL: the first position was not spoken')
            return 1
        print('ok   the new position is spoken')
        subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Brennolix$',
                        'windowactivate', '--sync'], check=True)
        time.sleep(0.5)
        subprocess.run(['xdotool', 'type', '--delay', '80', 'Rh8'], check=True)
        key('Return')
        if not wait_to_hear(said, ['Right: Rh8', 'Check Mate!']):
            print('FAIL: the typed winning move was not spoken with its verdict')
            return 1
        print('ok   a typed winning move is spoken in SAN with its verdict')
        key('Return')  # on to the next puzzle
        if not wait_to_hear(said, ['Book 1, puzzle 2.']):
            print('FAIL: the next puzzle was not spoken')
            return 1
        key('e', '4')  # neither square of Ra7
        if not wait_to_hear(said, ['White will not land there.', 'The move is Ra7.', 'Black replies Kg8.']):
            print('FAIL: a wrong press did not bring the right move and the reply')
            return 1
        print('ok   a wrong press brings the right move and the reply, in SAN')
        ok = True
        print('PASS')
        return 0
    finally:
        for p in ([brennolix] if brennolix else []) + helpers[::-1]:
            p.terminate()
        for p in ([brennolix] if brennolix else []) + helpers[::-1]:
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
        if not ok:
            print('Orca said:')
            print(spoken(said))
            # Read once Orca has ended: it writes its debug file through a buffer.
            try:
                with open(debug, errors='replace') as f:
                    print('The end of Orca\'s debug file:')
                    print(''.join(f.readlines()[-60:]))
            except OSError:
                pass


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
