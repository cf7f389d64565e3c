#!/usr/bin/env python3
# Makes the program's three sounds (resources/sons/): the body-mass signal and the countdown's
# short and long beeps. Plain sine tones with short fades, 22,050 Hz mono 16-bit PCM.
import math
import struct
import sys
import wave


def tom(caminho, frequencia, duracao, taxa=22050, volume=0.5):
    n = int(taxa * duracao)
    quadros = bytearray()
    for i in range(n):
        # 5 ms fades keep the speaker from clicking.
        envelope = min(1.0, i / (0.005 * taxa), (n - i) / (0.005 * taxa))
        valor = volume * envelope * math.sin(2 * math.pi * frequencia * i / taxa)
        quadros += struct.pack('<h', int(32767 * valor))
    with wave.open(caminho, 'wb') as arquivo:
        arquivo.setnchannels(1)
        arquivo.setsampwidth(2)
        arquivo.setframerate(taxa)
        arquivo.writeframes(bytes(quadros))


pasta = sys.argv[1] if len(sys.argv) > 1 else 'resources/sons'
tom(pasta + '/sinal.wav', 1320, 0.35)
tom(pasta + '/bipp.wav', 880, 0.12)
tom(pasta + '/bipg.wav', 880, 0.7)
