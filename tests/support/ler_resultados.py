#!/usr/bin/python3
"""Reads an exported results pair back with readers that share no code with the program:
openpyxl for the workbook, Python's csv module for the text file. Prints JSON: the sheets, the
rows of the sheet "Resultados" with each cell's value and number format, the bold titles, and
the text file's byte order mark, separator check and rows as the csv module splits them."""
import csv
import io
import json
import sys

import openpyxl


def pasta(caminho):
    wb = openpyxl.load_workbook(caminho)
    ws = wb["Resultados"] if "Resultados" in wb.sheetnames else wb.active
    linhas = []
    formatos = []
    for linha in ws.iter_rows():
        linhas.append([c.value for c in linha])
        formatos.append([c.number_format for c in linha])
    negrito = [bool(c.font.b) for c in ws[2]] if ws.max_row >= 2 else []
    return {"planilhas": wb.sheetnames, "linhas": linhas, "formatos": formatos,
            "titulosEmNegrito": negrito}


def texto(caminho):
    with open(caminho, "rb") as f:
        bruto = f.read()
    bom = bruto.startswith(b"\xef\xbb\xbf")
    conteudo = bruto.decode("utf-8-sig")
    dialeto = csv.Sniffer().sniff(conteudo.splitlines()[1], delimiters=";,\t")
    linhas = list(csv.reader(io.StringIO(conteudo, newline=""), delimiter=";"))
    return {"bom": bom, "separador": dialeto.delimiter, "linhas": linhas}


def main():
    json.dump({"xlsx": pasta(sys.argv[1]), "csv": texto(sys.argv[2])}, sys.stdout,
              ensure_ascii=False, default=str)


if __name__ == "__main__":
    main()
