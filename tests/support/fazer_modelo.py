#!/usr/bin/python3
"""Makes a template workbook as a user would keep one in the templates folder: a cover sheet,
the data-entry sheet (named as given) with some cells of its own, a sheet of formulas over the
data-entry sheet with a chart, and, for .xltm, a macro part. It also carries a calculation
chain, which the export must drop.

With "compartilhada" the data-entry sheet also has one shared formula filling M8:M300, its first
cell holding the formula text for all the others, as the spreadsheet programs save a filled-down
column.

usage: fazer_modelo.py destino nome-da-entrada {xltx|xltm} [compartilhada]"""
import re
import sys
import zipfile

import openpyxl
from openpyxl.chart import LineChart, Reference
from openpyxl.styles import Font, PatternFill

destino, nomeEntrada, tipo = sys.argv[1], sys.argv[2], sys.argv[3]
compartilhada = len(sys.argv) > 4 and sys.argv[4] == "compartilhada"

pasta = openpyxl.Workbook()
capa = pasta.active
capa.title = "Capa"
capa["A1"] = "Relatório de saltos"

entrada = pasta.create_sheet(nomeEntrada)
entrada["A1"] = "velho"          # inside A1:T6: replaced
entrada["H1"] = "velho H1"       # written empty: cleared
entrada["T4"] = 44               # written empty: cleared
entrada["B3"] = "velho B3"
entrada["B3"].fill = PatternFill("solid", fgColor="FFFFFF00")
entrada["V1"] = "fica"           # outside every written range: kept
entrada["P20"] = "nota do modelo"
entrada["B8"] = 999              # a sample cell: replaced
entrada["N8"] = 3.5              # beside the samples: kept
entrada["N8"].font = Font(italic=True)
if compartilhada:
    for linha in range(8, 301):
        entrada.cell(linha, 13).value = linha


def formulaCompartilhada(achado):
    linha = int(achado.group(1))
    if linha == 8:
        f = '<f t="shared" ref="M8:M300" si="0">ROW()</f>'
    else:
        f = '<f t="shared" si="0"/>'
    return '<c r="M%d">%s<v>%d</v></c>' % (linha, f, linha)

calculos = pasta.create_sheet("Cálculos")
calculos["A1"] = "Pico"
calculos["B1"] = "=MAX('%s'!G8:G100000)" % nomeEntrada
calculos["A2"] = "Média"
calculos["B2"] = "=AVERAGE('%s'!G8:G100000)" % nomeEntrada
grafico = LineChart()
grafico.title = "Força resultante"
grafico.add_data(Reference(entrada, min_col=7, min_row=8, max_row=500))
calculos.add_chart(grafico, "D2")

temporario = destino + ".tmp.xlsx"
pasta.save(temporario)

principal = "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml"
if tipo == "xltm":
    principal = "application/vnd.ms-excel.template.macroEnabled.main+xml"

with zipfile.ZipFile(temporario) as origem, zipfile.ZipFile(destino, "w", zipfile.ZIP_DEFLATED) as z:
    for item in origem.infolist():
        dados = origem.read(item.filename)
        if item.filename == "[Content_Types].xml":
            texto = dados.decode()
            texto = texto.replace(
                "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml", principal)
            extra = ('<Override PartName="/xl/calcChain.xml" ContentType="application/'
                     'vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/>')
            if tipo == "xltm":
                extra += '<Default Extension="bin" ContentType="application/vnd.ms-office.vbaProject"/>'
            dados = texto.replace("</Types>", extra + "</Types>").encode()
        elif item.filename == "xl/worksheets/sheet2.xml" and compartilhada:
            dados = re.sub(r'<c r="M(\d+)" t="n"><v>\d+</v></c>', formulaCompartilhada,
                           dados.decode()).encode()
        elif item.filename == "xl/workbook.xml":
            # The export is what asks for a recalculation on opening, not the template.
            dados = dados.decode().replace(' fullCalcOnLoad="1"', "").encode()
        elif item.filename == "xl/_rels/workbook.xml.rels":
            texto = dados.decode()
            extra = ('<Relationship Id="rId90" Type="http://schemas.openxmlformats.org/officeDocument/'
                     '2006/relationships/calcChain" Target="calcChain.xml"/>')
            if tipo == "xltm":
                extra += ('<Relationship Id="rId91" Type="http://schemas.microsoft.com/office/2006/'
                          'relationships/vbaProject" Target="vbaProject.bin"/>')
            dados = texto.replace("</Relationships>", extra + "</Relationships>").encode()
        z.writestr(item, dados)
    z.writestr("xl/calcChain.xml",
               '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
               '<calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
               '<c r="B1" i="3"/><c r="B2"/></calcChain>')
    if tipo == "xltm":
        z.writestr("xl/vbaProject.bin", bytes(range(256)) * 4)

import os
os.remove(temporario)
